#pragma once
// What a frame's later pictures hide of its earlier ones, in render-target pixels: an opaque
// upright picture surely paints the pixels of its opaque part, and an item drawn before it whose
// every pixel lies inside one such area cannot be seen. Used to leave pictures that are not yet
// rasterised undrawn while they are hidden (the start-up paytable over the reels, a full-screen
// background over another camera's).
#include <SDL.h>

#include <vector>

#include "app/draw_list.h"

namespace sv {

// Pixels [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool Inside(const PixelBox& outer) const {
    return x0 >= outer.x0 && y0 >= outer.y0 && x1 <= outer.x1 && y1 <= outer.y1;
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Every pixel `item` may touch, within its clip and `bounds` (the camera's rectangle).
PixelBox Footprint(const DrawItem& item, const SDL_Rect& bounds);
// The pixels `item` surely paints with fully opaque colour, within its clip and `bounds`: those
// of its texture's opaque part, when it is one upright quad drawn with alpha blending (or none)
// and full alpha; empty otherwise.
PixelBox OpaquePixels(const DrawItem& item, const SDL_Rect& bounds);

// The opaque areas drawn so far, walking a frame from its last item to its first.
class HiddenArea {
 public:
  void Add(const PixelBox& box) {
    if (!box.empty()) boxes_.push_back(box);
  }
  // Whether `footprint` lies inside one of the areas (nothing to draw counts as hidden).
  bool Hides(const PixelBox& footprint) const;
  void Clear() { boxes_.clear(); }

 private:
  std::vector<PixelBox> boxes_;
};

}  // namespace sv
