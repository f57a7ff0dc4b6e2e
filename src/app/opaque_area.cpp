#include "app/opaque_area.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace sv {
namespace {

// For every row, the run of opaque pixels through the centre column: [left, right), empty
// (left == right) when the centre pixel itself is not opaque.
struct Run {
  int left = 0, right = 0;
};

std::vector<Run> RunsThroughCentre(SDL_Surface* s) {
  const SDL_PixelFormat& f = *s->format;
  const Uint32 mask = f.Amask;
  std::vector<Run> runs(static_cast<size_t>(s->h));
  const int centre = s->w / 2;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    const auto opaque = [&](int x) {
      Uint32 pixel;
      std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, sizeof pixel);
      return (pixel & mask) == mask;
    };
    Run& run = runs[static_cast<size_t>(y)];
    if (!opaque(centre)) {
      run = {centre, centre};
      continue;
    }
    run.left = centre;
    while (run.left > 0 && opaque(run.left - 1)) --run.left;
    run.right = centre + 1;
    while (run.right < s->w && opaque(run.right)) ++run.right;
  }
  SDL_UnlockSurface(s);
  return runs;
}

}  // namespace

Rect OpaqueArea(SDL_Surface* s) {
  if (!s || !s->format || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return {};
  if (s->format->Amask == 0) return {0, 0, 1, 1};
  const std::vector<Run> runs = RunsThroughCentre(s);
  // Grow a band of rows from the centre row, one row at a time towards the side whose row keeps
  // the band wider, and keep the band of the largest area.
  int top = s->h / 2, bottom = top + 1;
  int left = runs[static_cast<size_t>(top)].left, right = runs[static_cast<size_t>(top)].right;
  if (right <= left) return {};
  int bestTop = top, bestBottom = bottom, bestLeft = left, bestRight = right;
  const auto width = [&](int y) {
    const Run& r = runs[static_cast<size_t>(y)];
    return std::min(right, r.right) - std::max(left, r.left);
  };
  while (top > 0 || bottom < s->h) {
    const int up = top > 0 ? width(top - 1) : -1, down = bottom < s->h ? width(bottom) : -1;
    if (std::max(up, down) <= 0) break;
    const int y = up >= down ? --top : bottom++;
    left = std::max(left, runs[static_cast<size_t>(y)].left);
    right = std::min(right, runs[static_cast<size_t>(y)].right);
    if (static_cast<long>(right - left) * (bottom - top) > static_cast<long>(bestRight - bestLeft) * (bestBottom - bestTop)) {
      bestTop = top, bestBottom = bottom, bestLeft = left, bestRight = right;
    }
  }
  // Inner sides one pixel in, for the filtering.
  if (bestLeft > 0) ++bestLeft;
  if (bestRight < s->w) --bestRight;
  if (bestTop > 0) ++bestTop;
  if (bestBottom < s->h) --bestBottom;
  if (bestRight <= bestLeft || bestBottom <= bestTop) return {};
  const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
  return {bestLeft / w, bestTop / h, (bestRight - bestLeft) / w, (bestBottom - bestTop) / h};
}

}  // namespace sv
