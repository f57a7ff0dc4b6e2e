/*
 * Computes the ease-out; with power 3, half the time covers 0.875 of the angle.
 */
#include "minigames/wheel/easing_curve.h"

#include <algorithm>
#include <cmath>

namespace sv {

float EasingCurve::Evaluate(float t) const {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  return 1.0f - std::pow(1.0f - clamped, std::max(power, 1.0f));
}

}  // namespace sv
