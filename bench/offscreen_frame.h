#pragma once
// A 480 x 800 software-rendered frame for the benchmarks that measure drawing as well: the scene
// and the GUI's last pass drawn as the screenshots draw them.
#include <SDL.h>

#include <memory>

#include "app/frame_renderer.h"
#include "app/screenshot.h"
#include "headless_scene.h"

namespace sv {

class OffscreenFrame {
 public:
  explicit OffscreenFrame(HeadlessScene& scene) {
    if (!EnsureOffscreenVideo()) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) frame_ = std::make_unique<FrameRenderer>(renderer_, scene.app().artSource(), &scene.app().log());
  }
  ~OffscreenFrame() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;

  // False when no offscreen video driver or renderer could be made.
  bool ok() const { return frame_ != nullptr; }
  // Draws the scene's current frame.
  void Draw(HeadlessScene& scene) {
    frame_->Render(scene.engine(), &scene.app().gui());
    SDL_RenderFlush(renderer_);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace sv
