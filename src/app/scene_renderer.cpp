/*
 * Draws a frame in three steps over passes_: Render gathers the draw items of the cameras in depth
 * order, walks them from last to first to decide which pending pictures need rasterising, and only
 * then draws the passes. Gathering all cameras first lets the opaque pixels of a later camera
 * spare a picture in an earlier one. Within a pass, Gather hands the enabled components of each
 * active object to the matching Add function through a DrawContext, after setting the clip left by
 * the object's ancestors. The caches end their frame after the drawing, and storing pictures ahead
 * comes last.
 */
#include "app/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/mesh_lighting.h"
#include "app/occlusion.h"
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
  // Stable, so cameras of equal depth keep the order of the engine's objects and do not swap from
  // frame to frame.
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

// The screen rectangle of a clip area as `view` shows it.
SDL_Rect ClipRect(const ClipArea& area, const ViewProjection& view) {
  const Vec3 centre = area.gameObject().position() + Vec3{area.center.x, area.center.y, 0};
  const float hw = area.size.x / 2, hh = area.size.y / 2;
  // The start values lie far outside any screen, so the first corner replaces them. Taking the
  // minimum and maximum of all four corners gives a proper rectangle even where the view turns the
  // y axis over.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3 corner : {Vec3{-hw, -hh, 0}, Vec3{hw, -hh, 0}, Vec3{hw, hh, 0}, Vec3{-hw, hh, 0}}) {
    const Vec2 s = view.WorldToScreen(centre + corner);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return ToPixels({x0, y0, x1 - x0, y1 - y0});
}

// What the enabled clip areas above `o` leave visible; none when nothing clips it.
std::optional<SDL_Rect> ClipFor(const GameObject& o, const ViewProjection& view) {
  std::optional<SDL_Rect> clip;
  // Starts at the parent, so a clip area on the object itself clips its descendants but not the
  // object.
  for (const GameObject* up = o.parent(); up; up = up->parent()) {
    for (const ClipArea* area : up->GetComponents<ClipArea>()) {
      if (!area->enabled) continue;
      const SDL_Rect r = ClipRect(*area, view);
      SDL_Rect both{};
      // Areas that do not meet give an empty rectangle, not nullopt, because nullopt means
      // unclipped and would show the object in full. An empty clip stays empty whatever area comes
      // next. For example x 0..100 and x 50..150 leave 50..100.
      if (!clip) clip = r;
      else clip = SDL_IntersectRect(&*clip, &r, &both) ? both : SDL_Rect{0, 0, 0, 0};
    }
  }
  return clip;
}

// Picks the Add function by the component's dynamic type; a component of another type, such as a
// Camera or ClipArea, matches no branch and adds nothing.
void AddComponent(const Component& component, const GameObject& o, DrawContext& c) {
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&component)) AddSprite(*s, c);
  else if (const auto* m = dynamic_cast<const MeshRenderer*>(&component)) AddMesh(*m, c);
  else if (const auto* l = dynamic_cast<const LineRenderer*>(&component)) AddLine(*l, c);
  else if (const auto* t = dynamic_cast<const TextMesh*>(&component)) AddText(*t, c);
  else if (const auto* p = dynamic_cast<const ParticleEmitter*>(&component)) AddParticles(*p, c);
  else if (const auto* light = dynamic_cast<const Light*>(&component)) AddLight(*light, GlowOrder(o), c);
}

}  // namespace

// The renderer must outlive this object, whose destructor still destroys textures made on it.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtSource art, Log* log)
    : renderer_(renderer), art_(renderer, std::move(art), log), text_(renderer, log) {
  glow_ = MakeGlowTexture(renderer_);
}

SceneRenderer::~SceneRenderer() {
  if (glow_) SDL_DestroyTexture(glow_);
}

void SceneRenderer::Render(Engine& engine) {
  stats_ = {};
  const std::vector<const Camera*> cameras = CamerasInDepthOrder(engine);
  // Grows but never shrinks, so passes_ can hold more entries than this frame uses; the later
  // steps go by `used`, not by passes_.size().
  if (passes_.size() < cameras.size()) passes_.resize(cameras.size());
  size_t used = 0;
  const SceneLighting lighting = GatherLighting(engine);
  // A camera with nothing to show returns false and does not advance `used`, so the next camera
  // takes over its pass.
  for (const Camera* camera : cameras)
    if (GatherCamera(engine, *camera, lighting, passes_[used])) ++used;
  ResolvePendingArt(used);
  for (size_t i = 0; i < used; ++i) DrawPass(passes_[i]);
  // The clip rectangle is renderer state and would otherwise still confine later drawing to the
  // last camera's viewport.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Comes after the passes are drawn, since ending a frame lets a cache destroy textures.
  art_.EndFrame();
  text_.EndFrame();
  // storedAheadFor_ starts empty, which compares unequal to every name, so the first scene
  // qualifies too. Only the last name is kept, so coming back to an earlier scene stores its
  // pictures again.
  if (art_.warming() && engine.sceneName() != storedAheadFor_) {
    storedAheadFor_ = engine.sceneName();
    StorePicturesAhead(engine, cameras);
  }
}

// After a scene's first frame: every sprite picture the scene holds, shown or not (banners,
// panels, the pick bonus's chests), drawn into the disk cache at the size each camera would show
// it now, so that its first appearance reads it instead of drawing it.
void SceneRenderer::StorePicturesAhead(Engine& engine, const std::vector<const Camera*>& cameras) {
  // DrawContext needs a list to refer to; this one is never submitted.
  DrawList unused;
  for (const Camera* camera : cameras) {
    const ViewProjection view(*camera);
    if (view.pixelsPerUnit() <= 0) continue;
    DrawContext context{view, unused, art_, text_, engine.sprites(), glow_, nullptr};
    for (GameObject* o : engine.Objects()) {
      // Unlike Gather, this skips only destroyed objects: inactive ones are the pictures that have
      // yet to appear.
      if (o->destroyed()) continue;
      for (const SpriteRenderer* sprite : o->GetComponents<SpriteRenderer>()) StoreSpriteAhead(*sprite, context);
    }
  }
}

bool SceneRenderer::GatherCamera(Engine& engine, const Camera& camera, const SceneLighting& lighting, Pass& pass) {
  const ViewProjection view(camera);
  pass.rect = ToPixels(view.pixelRect());
  // Leaves before anything is counted or gathered, so an empty viewport or a zero scale costs no
  // items and no camera in the stats.
  if (pass.rect.w <= 0 || pass.rect.h <= 0 || view.pixelsPerUnit() <= 0) return false;
  ++stats_.cameras;
  pass.clear = camera.clearBackground ? std::optional<SDL_Color>(ToSdlColor(camera.background)) : std::nullopt;
  DrawContext context{view, pass.list, art_, text_, engine.sprites(), glow_, &lighting};
  Gather(engine, context);
  stats_.items += pass.list.size();
  stats_.culled += context.culled;
  return true;
}

// From the frame's last item to its first: a pending picture hidden by the opaque pictures (and
// camera clears) drawn after it stays pending and undrawn, and is warmed; any other is
// rasterised now.
void SceneRenderer::ResolvePendingArt(size_t passes) {
  // Shared by all passes and never reset between them, which is how one camera's pictures can hide
  // those of a camera drawn before it.
  HiddenArea hidden;
  for (size_t p = passes; p-- > 0;) {
    Pass& pass = passes_[p];
    std::vector<DrawItem>& items = pass.list.items();
    const std::vector<size_t> order = pass.list.DrawOrder();
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
      DrawItem& item = items[*i];
      if (!item.pendingArt.empty()) {
        if (hidden.Hides(Footprint(item, pass.rect))) {
          ++stats_.hidden;
          art_.Warm(item.pendingArt, item.pendingSize.x, item.pendingSize.y);  // ready when it shows
          continue;
        }
        // Whether a picture is opaque is known only once the cache returns it, so this has to come
        // before its pixels are added to the hidden area.
        const ArtTexture art = art_.Get(item.pendingArt, item.pendingSize.x, item.pendingSize.y);
        item.texture = art.texture;
        item.opaque = art.opaque;
        item.pendingArt.clear();
      }
      hidden.Add(OpaquePixels(item, pass.rect));
    }
    // The clear is drawn beneath its own pass's items, so it is added after them: it hides earlier
    // passes only. HiddenArea takes edges here, not a size: a viewport at 100, 0 of 800 by 600 is
    // passed as 100, 0, 900, 600.
    if (pass.clear) hidden.Add({pass.rect.x, pass.rect.y, pass.rect.x + pass.rect.w, pass.rect.y + pass.rect.h});
  }
}

void SceneRenderer::DrawPass(Pass& pass) {
  SDL_RenderSetClipRect(renderer_, &pass.rect);
  if (pass.clear) {
    // Without blending the background replaces what is there, alpha included, even when its colour
    // is translucent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
    SDL_RenderFillRect(renderer_, &pass.rect);
  }
  pass.list.Submit(renderer_, pass.rect);
}

void SceneRenderer::Gather(Engine& engine, DrawContext& context) {
  for (GameObject* o : engine.Objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    // Set before the components are added, and set again for each object, so that one object's
    // clip does not carry over to the next.
    context.list.SetClip(ClipFor(*o, context.view));
    for (const auto& component : o->components())
      if (component->enabled) AddComponent(*component, *o, context);
  }
}

}  // namespace sv
