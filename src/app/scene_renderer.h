#pragma once
// Draws one frame of an engine's scene onto an SDL renderer whose current target (or viewport)
// is the engine's screen size in pixels. Each enabled camera of an active object draws in
// increasing depth: it clears its viewport with its background when asked to, then draws what it
// sees of the active objects' enabled rendering components, by sorting order and far to near,
// each kept inside the clip areas of its ancestors. A picture that is not rasterised yet and is
// wholly hidden behind opaque pictures drawn after it is not rasterised (nor drawn) that frame.
// With warming on (the window), hidden pictures are drawn in the background, and after a scene's
// first frame its pictures not shown yet are drawn ahead into the disk cache.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/art_cache.h"
#include "app/draw_list.h"
#include "app/text_cache.h"

namespace sv {

class Engine;
class Camera;
class Log;
struct SceneLighting;

// What the last frame drew.
struct RenderStats {
  size_t cameras = 0;
  size_t items = 0;   // draw items submitted (all cameras)
  size_t culled = 0;  // drawables left out because their camera could not see them
  size_t hidden = 0;  // pictures not drawn yet left out because opaque ones drawn later hide them
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, ArtSource art, Log* log = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Render(Engine& engine);
  const RenderStats& stats() const { return stats_; }
  ArtCache& art() { return art_; }
  TextCache& text() { return text_; }

 private:
  // One camera's part of the frame.
  struct Pass {
    SDL_Rect rect{};
    std::optional<SDL_Color> clear;
    DrawList list;
  };
  bool GatherCamera(Engine& engine, const Camera& camera, const SceneLighting& lighting, Pass& pass);
  void Gather(Engine& engine, struct DrawContext& context);
  void ResolvePendingArt(size_t passes);
  void DrawPass(Pass& pass);
  void StorePicturesAhead(Engine& engine, const std::vector<const Camera*>& cameras);

  SDL_Renderer* renderer_;
  ArtCache art_;
  TextCache text_;
  SDL_Texture* glow_ = nullptr;
  std::vector<Pass> passes_;  // kept between frames for their lists' storage
  std::optional<std::string> storedAheadFor_;  // the scene whose pictures were last drawn ahead
  RenderStats stats_;
};

}  // namespace sv
