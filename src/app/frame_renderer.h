#pragma once
// One frame as the player sees it, on one SDL renderer: the engine's scene, then the pictures
// and text of the GUI's last pass on top. The window and the offscreen screenshot both use it.
#include <SDL.h>

#include <memory>

#include "app/art_cache.h"
#include "app/scene_renderer.h"

namespace sv {

class Engine;
class Gui;
class ImGuiSdlRenderer;
class Log;

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, ArtSource art, Log* log = nullptr);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws into the renderer's current viewport, which is engine.screenSize() pixels. `gui` may
  // be null; its last pass is drawn over the scene.
  void Render(Engine& engine, const Gui* gui);
  // Fills the whole output (`output` pixels, viewport reset) with the background art, cropped to
  // cover it and darkened outside `game`, so that letterbox bars continue the night sky.
  void RenderBars(Vec2 output, Rect game);
  SceneRenderer& scene() { return scene_; }

 private:
  void RenderGui(const Gui& gui, Vec2 screenSize);

  SDL_Renderer* renderer_;
  SceneRenderer scene_;
  std::unique_ptr<ImGuiSdlRenderer> gui_;
  const Gui* guiFor_ = nullptr;  // the GUI whose font atlas gui_ holds
  float guiScale_ = 1;            // screen pixels per design pixel, for sizing GUI pictures
};

// The size of the design screen the game is laid out on (portrait).
constexpr Vec2 kDesignScreen{480, 800};

}  // namespace sv
