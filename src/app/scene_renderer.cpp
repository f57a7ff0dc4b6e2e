#include "app/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/scene_drawables.h"
#include "app/view_projection.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {
namespace {

std::vector<const Camera*> CamerasInDepthOrder(const Engine& engine) {
  std::vector<const Camera*> cameras;
  for (GameObject* o : engine.Objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    for (const Camera* camera : o->GetComponents<Camera>())
      if (camera->enabled) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

SDL_Rect ToPixels(Rect r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The sorting order a light's glow goes over: that of a picture on the same object, else 0.
int GlowOrder(const GameObject& o) {
  if (const auto* s = o.GetComponent<SpriteRenderer>()) return s->sortingOrder;
  if (const auto* m = o.GetComponent<MeshRenderer>()) return m->sortingOrder;
  if (const auto* t = o.GetComponent<TextMesh>()) return t->sortingOrder;
  return 0;
}

void AddComponent(const Component& component, const GameObject& o, DrawContext& c) {
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&component)) AddSprite(*s, c);
  else if (const auto* m = dynamic_cast<const MeshRenderer*>(&component)) AddMesh(*m, c);
  else if (const auto* l = dynamic_cast<const LineRenderer*>(&component)) AddLine(*l, c);
  else if (const auto* t = dynamic_cast<const TextMesh*>(&component)) AddText(*t, c);
  else if (const auto* p = dynamic_cast<const ParticleEmitter*>(&component)) AddParticles(*p, c);
  else if (const auto* light = dynamic_cast<const Light*>(&component)) AddLight(*light, GlowOrder(o), c);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtSource art, Log* log)
    : renderer_(renderer), art_(renderer, std::move(art), log), text_(renderer, log) {
  glow_ = MakeGlowTexture(renderer_);
}

SceneRenderer::~SceneRenderer() {
  if (glow_) SDL_DestroyTexture(glow_);
}

void SceneRenderer::Render(Engine& engine) {
  stats_ = {};
  for (const Camera* camera : CamerasInDepthOrder(engine)) RenderCamera(engine, *camera);
  SDL_RenderSetClipRect(renderer_, nullptr);
  art_.EndFrame();
  text_.EndFrame();
}

void SceneRenderer::RenderCamera(Engine& engine, const Camera& camera) {
  const ViewProjection view(camera);
  const SDL_Rect rect = ToPixels(view.pixelRect());
  if (rect.w <= 0 || rect.h <= 0 || view.pixelsPerUnit() <= 0) return;
  ++stats_.cameras;
  SDL_RenderSetClipRect(renderer_, &rect);
  if (camera.clearBackground) {
    const SDL_Color bg = ToSdlColor(camera.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(renderer_, &rect);
  }
  DrawContext context{view, list_, art_, text_, engine.sprites(), glow_};
  Gather(engine, context);
  stats_.items += list_.size();
  stats_.culled += context.culled;
  list_.Submit(renderer_);
}

void SceneRenderer::Gather(Engine& engine, DrawContext& context) {
  for (GameObject* o : engine.Objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    for (const auto& component : o->components())
      if (component->enabled) AddComponent(*component, *o, context);
  }
}

}  // namespace sv
