#pragma once
// The launch of a thrown die: the impulse the scene script aims from the spawn point, and the
// spin the launcher gives each die.
#include "platform/geometry.h"

namespace sv {

// With r1, r2, r3 uniform in 0..1: the target p + (0, 0.75 + 48 r1, -6 - 8 r2), taken as a
// direction from the world origin, times -(90 + 70 r3).
Vec3 ThrowForce(Vec3 spawnPoint, float r1, float r2, float r3);

// The angular impulse (-50 r1 s, -50 r2 s, -50 r3 s), s being the length of the die's local scale.
Vec3 LaunchSpin(float r1, float r2, float r3, float scaleLength);

}  // namespace sv
