#include "app/occlusion.h"

#include <algorithm>
#include <cmath>

namespace sv {
namespace {

constexpr float kSlack = 1e-3f;  // float noise in projected corners

PixelBox Intersect(PixelBox a, const PixelBox& b) {
  a.x0 = std::max(a.x0, b.x0), a.y0 = std::max(a.y0, b.y0);
  a.x1 = std::min(a.x1, b.x1), a.y1 = std::min(a.y1, b.y1);
  return a;
}

PixelBox BoxOf(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// The item's clip within the camera's rectangle.
PixelBox ClipOf(const DrawItem& item, const SDL_Rect& bounds) {
  const PixelBox camera = BoxOf(bounds);
  return item.clip ? Intersect(camera, BoxOf(*item.clip)) : camera;
}

// The pixels of a span [a, b) of one axis that are surely painted. The software renderer copies
// an upright quad as a rectangle from (int)a with (int)(b - a) pixels (so b = 63.99999 ends at
// pixel 62); drawn as triangles, it paints the pixels whose centres lie inside. Both paint at
// least these.
void SurePixels(float a, float b, int& first, int& end) {
  first = static_cast<int>(std::ceil(a - kSlack));
  const int copied = static_cast<int>(std::floor(a)) + static_cast<int>(b - a);
  const int centres = static_cast<int>(std::ceil(b - 0.5f - kSlack));
  end = std::min(copied, centres);
}

// The surely painted pixels of one axis of a quad from screen `a` to `b` showing texture
// coordinates `ua` to `ub`, whose opaque part spans `lo` to `hi` (texture coordinates).
void SureOpaque(float a, float b, float ua, float ub, float lo, float hi, int& first, int& end) {
  SurePixels(a, b, first, end);
  const auto screen = [&](float u) { return a + (b - a) * (u - ua) / (ub - ua); };
  const float fromA = ua < ub ? lo : hi, toB = ua < ub ? hi : lo;  // the opaque sides nearest a and b
  if (fromA != ua) first = std::max(first, static_cast<int>(std::ceil(screen(fromA))));
  if (toB != ub) end = std::min(end, static_cast<int>(std::floor(screen(toB))));
}

}  // namespace

PixelBox Footprint(const DrawItem& item, const SDL_Rect& bounds) {
  if (item.vertices.empty()) return {};
  float x0 = item.vertices[0].position.x, x1 = x0, y0 = item.vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : item.vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // One pixel of margin beyond the corners, whatever rule the rasteriser follows.
  const PixelBox touched{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                         static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
  return Intersect(touched, ClipOf(item, bounds));
}

PixelBox OpaquePixels(const DrawItem& item, const SDL_Rect& bounds) {
  const Rect& o = item.opaque;
  if (!item.texture || o.w <= 0 || o.h <= 0 || item.vertices.size() != 4) return {};
  if (item.blend != SDL_BLENDMODE_BLEND && item.blend != SDL_BLENDMODE_NONE) return {};
  for (const SDL_Vertex& v : item.vertices)
    if (v.color.a != 255) return {};
  // AddQuad's corners: upper left, upper right, lower right, lower left.
  const SDL_Vertex &ul = item.vertices[0], &ur = item.vertices[1], &lr = item.vertices[2], &ll = item.vertices[3];
  const auto same = [](float a, float b) { return std::abs(a - b) <= kSlack; };
  if (!same(ul.position.y, ur.position.y) || !same(ll.position.y, lr.position.y) || !same(ul.position.x, ll.position.x) ||
      !same(ur.position.x, lr.position.x) || !(ur.position.x > ul.position.x) || !(ll.position.y > ul.position.y))
    return {};
  if (!same(ul.tex_coord.y, ur.tex_coord.y) || !same(ll.tex_coord.y, lr.tex_coord.y) ||
      !same(ul.tex_coord.x, ll.tex_coord.x) || !same(ur.tex_coord.x, lr.tex_coord.x) ||
      same(ul.tex_coord.x, ur.tex_coord.x) || same(ul.tex_coord.y, ll.tex_coord.y))
    return {};
  const float xa = ul.position.x, xb = ur.position.x, ya = ul.position.y, yb = ll.position.y;
  const float ua = ul.tex_coord.x, ub = ur.tex_coord.x, va = ul.tex_coord.y, vb = ll.tex_coord.y;
  // Only the whole picture is drawn as the quad: a part of it would need its own opaque part.
  const bool whole = std::min(ua, ub) == 0 && std::max(ua, ub) == 1 && std::min(va, vb) == 0 && std::max(va, vb) == 1;
  if (!whole) return {};
  PixelBox box;
  SureOpaque(xa, xb, ua, ub, o.x, o.x + o.w, box.x0, box.x1);
  SureOpaque(ya, yb, va, vb, o.y, o.y + o.h, box.y0, box.y1);
  return Intersect(box, ClipOf(item, bounds));
}

bool HiddenArea::Hides(const PixelBox& footprint) const {
  if (footprint.empty()) return true;
  return std::any_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& box) { return footprint.Inside(box); });
}

}  // namespace sv
