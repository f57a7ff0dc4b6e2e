#pragma once
// The turn's easing: maps the elapsed fraction of a turn (0..1) to the fraction of its angle
// covered. An ease-out, 1 − (1 − t)^power: fast at the start, slowing to a stop.
#include <string>

#include "platform/inspect.h"

namespace sv {

struct EasingCurve {
  float power = 3;  // >= 1; larger stops more gently

  // The covered fraction at elapsed fraction t (t is clamped to 0..1).
  float Evaluate(float t) const;

  void Inspect(FieldVisitor& v) { v.Field("power", power, AtLeast(1)); }
};

}  // namespace sv
