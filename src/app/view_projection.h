#pragma once
// One camera's projection (orthographic or perspective) for a frame: world points to view space
// (camera-relative, x right, y up, z = distance along the view direction) and to render-target
// pixels (top-left origin, y down), plus the view volume the renderer culls against. It matches
// Camera's own WorldToScreenPoint, with the camera's transform read once instead of per point.
#include "platform/geometry.h"

namespace sv {

class Camera;

class ViewProjection {
 public:
  explicit ViewProjection(const Camera& camera);

  Vec3 ToView(Vec3 world) const;
  // Pixels of the render target for a view-space point.
  Vec2 ToScreen(Vec3 view) const;
  Vec2 WorldToScreen(Vec3 world) const { return ToScreen(ToView(world)); }
  // The view-space box [lo, hi] reaches into what the camera sees (near to far clip included).
  bool Sees(Vec3 lo, Vec3 hi) const;
  // Render-target pixels per world unit (for a perspective camera, at its focus distance).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Render-target pixels per world unit at view distance `z`.
  float PixelsPerUnitAt(float z) const;
  // The drawing order key of a view-space point: far ones first. Perspective cameras order by
  // distance from the camera unless told to order along the view direction.
  float Depth(Vec3 view) const;
  bool perspective() const { return perspective_; }
  // The camera's rectangle of the render target, in pixels.
  Rect pixelRect() const { return pixelRect_; }
  Vec3 forward() const { return forward_; }

 private:
  Vec3 position_, right_, up_, forward_;
  float halfWidth_, halfHeight_, nearClip_, farClip_;
  bool perspective_ = false, sortAlongView_ = true;
  float tanHalfHeight_ = 0, tanHalfWidth_ = 0;
  float pixelsPerUnit_;
  Rect pixelRect_;
};

// Grows a view-space box to include `p`.
struct ViewBounds {
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  void Add(Vec3 p);
  // Grows the box by `margin` on x and y (line widths, glows).
  void Pad(float margin);
  bool empty() const { return lo.x > hi.x; }
};

}  // namespace sv
