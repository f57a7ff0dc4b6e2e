#include "minigames/dice/die_placement.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(DiePlacement, EachDieIsPlacedRelativeToTheOneBefore) {
  const Vec3 spawn{10, 20, 30};
  struct Case {
    PlacementDraws first, second;
    Vec3 expectFirst, expectSecond;
  };
  const Case cases[] = {
      // r1 = 1 for both: one and then two units to the right of the spawn point.
      {{1, 0.5f, 0.5f}, {1, 0.5f, 0.5f}, {11, 20, 30}, {12, 20, 30}},
      {{0, 0, 0}, {0, 0, 0}, {9, 18, 30}, {8, 16, 30}},
      {{0.5f, 1, 1}, {0.25f, 1, 0}, {10, 22, 30}, {9.5f, 22, 30}},
  };
  for (const Case& c : cases) {
    const Vec3 first = NextDiePosition(spawn, spawn.z, c.first);
    const Vec3 second = NextDiePosition(first, spawn.z, c.second);
    EXPECT_EQ(first, c.expectFirst);
    EXPECT_EQ(second, c.expectSecond);
  }
}

}  // namespace
}  // namespace sv
