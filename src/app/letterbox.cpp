/*
 * Scales by the smaller axis ratio so both sides fit: a 1000x800 window with a 480x800 design
 * gives 480x800 at x 260, y 0.
 */
#include "app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sv {

Rect LetterboxRect(Vec2 window, Vec2 design) {
  if (window.x <= 0 || window.y <= 0 || design.x <= 0 || design.y <= 0) return {};
  const float scale = std::min(window.x / design.x, window.y / design.y);
  const float w = std::max(1.0f, std::round(design.x * scale)), h = std::max(1.0f, std::round(design.y * scale));
  return {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
}

}  // namespace sv
