/*
 * Checks the throw force and the launch spin against values worked out by hand, with the random
 * draws passed in as plain arguments.
 */
#include "minigames/dice/throw_force.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(ThrowForce, AimsAwayFromTheRaisedTargetWithTheDrawnStrength) {
  struct Case {
    Vec3 spawn;
    float r1, r2, r3;
    Vec3 target;    // before normalising
    float strength; // signed length
  };
  // The negative strength points the force away from the target: {0, 0.75, 0} normalises to {0, 1,
  // 0} and gives {0, -90, 0}. With r3 at 0.5 the strength is -125, midway between -90 and -160.
  const Case cases[] = {
      {{0, 0, 6}, 0, 0, 0, {0, 0.75f, 0}, -90},
      {{0, 1.25f, 14}, 1, 1, 1, {0, 50, 0}, -160},
      {{3, 0, 6}, 0, 0, 0.5f, {3, 0.75f, 0}, -125},
  };
  for (const Case& c : cases) {
    const Vec3 force = ThrowForce(c.spawn, c.r1, c.r2, c.r3);
    ExpectNear(force, Normalized(c.target) * c.strength);
  }
}

TEST(ThrowForce, LaunchSpinScalesWithTheDieSize) {
  ExpectNear(LaunchSpin(1, 0.5f, 0, 2), {-100, -50, 0});
  ExpectNear(LaunchSpin(0, 0, 0, 5), {0, 0, 0});
}

}  // namespace
}  // namespace sv
