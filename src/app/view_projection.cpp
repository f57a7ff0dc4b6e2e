/*
 * Copies a camera's position, axes and lens into plain numbers, then uses them to take points from
 * world to view space and on to screen pixels. ToView must come first: ToScreen, Depth and Sees
 * expect its coordinates, with x right, y up and z forward. Later changes to the camera do not
 * reach an existing instance.
 */
#include "app/view_projection.h"

#include <algorithm>
#include <cmath>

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
  perspective_ = !camera.orthographic;
  if (perspective_) {
    tanHalfHeight_ = camera.TanHalfFov();
    tanHalfWidth_ = tanHalfHeight_ * camera.aspect;
    // Sizes of lines and text are taken at the distance of the world's origin plane.
    const float focus = std::max(std::fabs(Dot(Vec3{} - position_, forward_)), nearClip_);
    halfHeight_ = focus * tanHalfHeight_;
    halfWidth_ = focus * tanHalfWidth_;
    sortAlongView_ = camera.transparencySort == TransparencySort::Orthographic;
  }
  // A view 600 pixels high with a half height of 5 gives 60 pixels per unit.
  pixelsPerUnit_ = halfHeight_ > 0 ? pixelRect_.h / (2 * halfHeight_) : 0;
}

float ViewProjection::PixelsPerUnitAt(float z) const {
  if (!perspective_) return pixelsPerUnit_;
  // Points nearer than the near plane, or behind the camera, are treated as lying on it, so the
  // size stays finite and positive.
  const float h = std::max(z, nearClip_) * tanHalfHeight_;
  return h > 0 ? pixelRect_.h / (2 * h) : 0;
}

// Sorting by z treats points on a plane facing the camera as equally deep; by length, those off to
// the side count as farther.
float ViewProjection::Depth(Vec3 view) const { return sortAlongView_ ? view.z : Length(view); }

Vec3 ViewProjection::ToView(Vec3 world) const {
  const Vec3 rel = world - position_;
  return {Dot(rel, right_), Dot(rel, up_), Dot(rel, forward_)};
}

Vec2 ViewProjection::ToScreen(Vec3 view) const {
  float halfW = halfWidth_, halfH = halfHeight_;
  if (perspective_) {
    const float z = std::max(view.z, nearClip_);
    halfW = z * tanHalfWidth_;
    halfH = z * tanHalfHeight_;
  }
  // Maps -half..half to 0..1 of the pixel rectangle. The y term is flipped because pixels count
  // downwards: view.y = halfH lands on the top edge.
  return {pixelRect_.x + (view.x / halfW * 0.5f + 0.5f) * pixelRect_.w,
          pixelRect_.y + (0.5f - view.y / halfH * 0.5f) * pixelRect_.h};
}

// Takes the corners of a box in view space. The perspective test is generous: it may accept a box
// just outside the view.
bool ViewProjection::Sees(Vec3 lo, Vec3 hi) const {
  if (hi.z < nearClip_ || lo.z > farClip_) return false;
  // A perspective view widens with distance: the box's far end bounds what can be seen of it.
  const float halfW = perspective_ ? std::min(hi.z, farClip_) * tanHalfWidth_ : halfWidth_;
  const float halfH = perspective_ ? std::min(hi.z, farClip_) * tanHalfHeight_ : halfHeight_;
  return hi.x >= -halfW && lo.x <= halfW && hi.y >= -halfH && lo.y <= halfH;
}

void ViewBounds::Add(Vec3 p) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

// Widens x and y only, leaving the depth range as it was.
void ViewBounds::Pad(float margin) {
  lo.x -= margin;
  lo.y -= margin;
  hi.x += margin;
  hi.y += margin;
}

}  // namespace sv
