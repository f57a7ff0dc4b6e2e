#pragma once
// A 480 x 800 software renderer that draws a headless scene's frames as the window would, for the
// benchmarks that time drawing (the art is rasterised on the first frames and cached after).
#include <SDL.h>

#include <memory>

#include "app/frame_renderer.h"
#include "app/screenshot.h"
#include "headless_scene.h"

namespace sv {

class SoftwareFrame {
 public:
  explicit SoftwareFrame(HeadlessScene& scene) : scene_(scene) {
    if (!EnsureOffscreenVideo()) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) frame_ = std::make_unique<FrameRenderer>(renderer_, scene.app().artSource(), &scene.app().log());
  }
  ~SoftwareFrame() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  // False when there is no offscreen video to draw with.
  bool ready() const { return frame_ != nullptr; }
  // Draws the scene's current frame and waits until the pixels are written.
  void Draw() {
    frame_->Render(scene_.engine(), &scene_.app().gui());
    SDL_RenderFlush(renderer_);
  }

 private:
  HeadlessScene& scene_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace sv
