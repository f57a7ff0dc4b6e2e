/*
 * Turns uniform draws into launch vectors; the impulse has a length of 90 to 160 and points away
 * from the drawn target.
 */
#include "minigames/dice/throw_force.h"

namespace sv {

Vec3 ThrowForce(Vec3 spawnPoint, float r1, float r2, float r3) {
  const Vec3 target = spawnPoint + Vec3{0, 0.75f + 48 * r1, -6 - 8 * r2};
  return Normalized(target) * (-90 - 70 * r3);
}

Vec3 LaunchSpin(float r1, float r2, float r3, float scaleLength) {
  return Vec3{-50 * r1, -50 * r2, -50 * r3} * scaleLength;
}

}  // namespace sv
