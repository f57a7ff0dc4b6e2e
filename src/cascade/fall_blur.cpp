/*
 * Converts a downward speed to one frame's streak: 30 gives 0.5, 60 is capped at 0.9.
 */
#include "cascade/fall_blur.h"

#include <algorithm>

namespace sv {

namespace {
constexpr float kFrameSeconds = 1.0f / 60;
}  // namespace

float FallBlur(float verticalVelocity) {
  const float speed = -verticalVelocity;
  // The negated comparison also sends a NaN speed to 0.
  if (!(speed >= kSharpBelowFallSpeed)) return 0;
  return std::min(speed * kFrameSeconds, kMaxFallBlur);
}

}  // namespace sv
