/*
 * Derives one marker side from the strip's height and the runner count, then places markers from
 * it and badges from the marker's rectangle, so a badge follows its marker.
 */
#include "minigames/horserace/progress_strip.h"

#include <algorithm>

namespace sv {

namespace {
constexpr float kStripMargin = 2;
constexpr float kStripHeightShare = 0.075f;  // of the design height
constexpr float kEdgeShare = 0.005f;         // the markers' inset from the edges
constexpr float kMarkerSpacing = 4;
constexpr float kMarkerPadding = 6;
constexpr float kStripPadding = 20;
}  // namespace

ProgressStrip::ProgressStrip(float nativeWidth, float nativeHeight, size_t runners)
    : width_(nativeWidth), height_(nativeHeight), marker_(0) {
  // With no runners the side stays 0, which avoids a division by zero.
  if (runners > 0)
    marker_ = (height_ * kStripHeightShare - kMarkerPadding - kStripPadding) / static_cast<float>(runners);
}

Rect ProgressStrip::strip() const {
  return {kStripMargin, kStripMargin, width_ - 2 * kStripMargin, height_ * kStripHeightShare};
}

Rect ProgressStrip::Marker(size_t index, float progress) const {
  const float inset = width_ * kEdgeShare;
  // The marker's own width is left out of the travel, so at progress 1 its right edge stops 6
  // units before the right inset.
  const float x = inset + (width_ - 2 * inset - marker_ - kMarkerPadding) * progress;
  const float y = height_ * kEdgeShare + static_cast<float>(index) * (marker_ + kMarkerSpacing);
  return {x, y, marker_, marker_};
}

Rect ProgressStrip::Badge(size_t index, float progress, Vec2 size) const {
  const Rect marker = Marker(index, progress);
  const float x = marker.x - std::max(0.0f, size.x - marker_) * progress;
  const float centred = marker.y + marker_ / 2 - size.y / 2;
  // The inner max keeps the upper bound from dropping below the lower, which std::clamp requires;
  // a badge too tall for the strip sits at y 1.
  const float y = std::clamp(centred, kStripMargin / 2, std::max(kStripMargin / 2, strip().h - size.y - kStripMargin / 2));
  return {x, y, size.x, size.y};
}

}  // namespace sv
