/*
 * Checks that FallBlur turns downward speed into a sixtieth of a second's travel, with no blur at
 * rest, when rising or in slow falls, and a cap on very fast ones.
 */
#include "cascade/fall_blur.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(FallBlurTest, StreaksByTheFallSpeedAndNotAtRestOrRising) {
  struct Case {
    const char* what;
    float velocity, blur;
  } cases[] = {
      {"at rest", 0, 0},
      {"rising after a bounce", 12, 0},
      {"settling slowly", -(kSharpBelowFallSpeed - 0.5f), 0},
      {"just fast enough", -kSharpBelowFallSpeed, kSharpBelowFallSpeed / 60},
      {"one frame of a 30 units/s fall", -30, 0.5f},
      {"very fast, capped", -400, kMaxFallBlur},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FallBlur(c.velocity), c.blur) << c.what;
}

}  // namespace
}  // namespace sv
