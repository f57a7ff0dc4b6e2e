/*
 * Converts axis-angle and Euler degrees to quaternions and back, and rotates vectors. Euler and
 * EulerAngles share the y * x * z order, so they must change together. Rotate expects a unit
 * quaternion.
 */
#include "platform/geometry.h"

namespace sv {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to 360 itself, which must become 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  const Vec3 n = Normalized(axis);
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

Vec3 Quat::EulerAngles() const {
  // Inverse of y * x * z ordering.
  const float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, y and z turn about the same axis, so y takes the whole turn.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Vec3 Quat::Rotate(Vec3 v) const {
  const Vec3 u{x, y, z};
  const Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

}  // namespace sv
