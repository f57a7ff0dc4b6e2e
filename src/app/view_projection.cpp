#include "app/view_projection.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

ViewProjection::ViewProjection(const Camera& camera) {
  const GameObject& o = camera.gameObject();
  const Quat rotation = o.rotation();
  position_ = o.position();
  right_ = rotation.Rotate({1, 0, 0});
  up_ = rotation.Rotate({0, 1, 0});
  forward_ = rotation.Rotate({0, 0, 1});
  halfHeight_ = camera.orthographicSize;
  halfWidth_ = camera.orthographicSize * camera.aspect;
  nearClip_ = camera.nearClip;
  farClip_ = camera.farClip;
  pixelRect_ = camera.PixelRect();
  pixelsPerUnit_ = halfHeight_ > 0 ? pixelRect_.h / (2 * halfHeight_) : 0;
}

Vec3 ViewProjection::ToView(Vec3 world) const {
  const Vec3 rel = world - position_;
  return {Dot(rel, right_), Dot(rel, up_), Dot(rel, forward_)};
}

Vec2 ViewProjection::ToScreen(Vec3 view) const {
  return {pixelRect_.x + (view.x / halfWidth_ * 0.5f + 0.5f) * pixelRect_.w,
          pixelRect_.y + (0.5f - view.y / halfHeight_ * 0.5f) * pixelRect_.h};
}

bool ViewProjection::Sees(Vec3 lo, Vec3 hi) const {
  return hi.x >= -halfWidth_ && lo.x <= halfWidth_ && hi.y >= -halfHeight_ && lo.y <= halfHeight_ &&
         hi.z >= nearClip_ && lo.z <= farClip_;
}

void ViewBounds::Add(Vec3 p) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

void ViewBounds::Pad(float margin) {
  lo.x -= margin;
  lo.y -= margin;
  hi.x += margin;
  hi.y += margin;
}

}  // namespace sv
