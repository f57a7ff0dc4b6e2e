#pragma once
// Where the race's progress strip and its markers sit in GUI design units: a strip across the top
// of the screen, one square marker per runner stacked in rows, each marker sliding from the left
// edge to the right edge as its runner goes from the start line to the finish line, and the
// numbered badge drawn over each marker.
#include <cstddef>

#include "platform/geometry.h"

namespace sv {

class ProgressStrip {
 public:
  ProgressStrip(float nativeWidth, float nativeHeight, size_t runners);

  // The strip's group rectangle.
  Rect strip() const;
  // The side of one square marker.
  float markerSize() const { return marker_; }
  // The marker of runner `index` (array order) at `progress` (0..1), relative to the strip.
  Rect Marker(size_t index, float progress) const;
  // A numbered badge of `size` over that marker: its left edge meets the marker's at the start and
  // its right edge the marker's at the finish; centred on the marker's row, moved in where that
  // would cross the strip's top or bottom edge.
  Rect Badge(size_t index, float progress, Vec2 size) const;

 private:
  float width_, height_, marker_;
};

}  // namespace sv
