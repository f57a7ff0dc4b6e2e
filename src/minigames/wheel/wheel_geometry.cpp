#include "minigames/wheel/wheel_geometry.h"

#include <cmath>

namespace sv {

float AnglePerItem(int32_t entries) { return entries > 0 ? 360.0f / static_cast<float>(entries) : 0.0f; }

float SliceRotation(int32_t index, float anglePerItem) { return -static_cast<float>(index) * anglePerItem; }

float TurnEndAngle(int32_t speed, int32_t randomTime, int32_t k, float anglePerItem) {
  const int64_t fullTurns = static_cast<int64_t>(speed) * randomTime * 360;
  return static_cast<float>(fullTurns) + static_cast<float>(k) * anglePerItem;
}

float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

namespace {

float StepUlps(float value, int steps) {
  for (; steps > 0; --steps) value = std::nextafter(value, 2.0f);
  for (; steps < 0; ++steps) value = std::nextafter(value, -2.0f);
  return value;
}

}  // namespace

Quat ExactZRotation(float degrees) {
  const float target = NormalizeDegrees(degrees);
  const Quat plain = Quat::Euler(0, 0, target);
  if (plain.EulerAngles().z == target) return plain;
  // The nearest neighbours of the quaternion's two parts: one of them usually reads back exactly.
  constexpr int kReach = 4;
  if (std::fabs(plain.w) < 1e-6f) {  // a half turn: cos(90 degrees) is exactly 0, not a float near it
    Quat half = plain;
    half.w = 0;
    half.z = std::copysign(1.0f, plain.z);
    if (half.EulerAngles().z == target) return half;
  }
  for (int dz = -kReach; dz <= kReach; ++dz) {
    for (int dw = -kReach; dw <= kReach; ++dw) {
      Quat q = plain;
      q.z = StepUlps(plain.z, dz);
      q.w = StepUlps(plain.w, dw);
      if (q.EulerAngles().z == target) return q;
    }
  }
  return plain;
}

int32_t SliceUnderPointer(float wheelDegrees, float anglePerItem, int32_t slices) {
  if (anglePerItem <= 0 || slices <= 0) return 0;
  // Slice i stands at wheelDegrees − i × anglePerItem; it is under the pointer when that is 0.
  const auto steps = static_cast<int64_t>(std::lround(NormalizeDegrees(wheelDegrees) / anglePerItem));
  return static_cast<int32_t>(steps % slices);
}

float DegreesFromPointer(int32_t index, float wheelDegrees, float anglePerItem) {
  // Slice i stands at wheelDegrees − i × anglePerItem, as above.
  const float at = NormalizeDegrees(wheelDegrees - static_cast<float>(index) * anglePerItem);
  return at > 180.0f ? 360.0f - at : at;
}

}  // namespace sv
