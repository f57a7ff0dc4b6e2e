/*
 * Checks how a die turns the direction that points up, given in its own space, into a face value,
 * with no engine or physics involved. The tests write that direction straight into the die and
 * have it read itself, or walk its side vectors from 1 upwards until a zero vector marks the end.
 */
#include "minigames/dice/die.h"

#include <gtest/gtest.h>

#include "minigames/dice/die_d10.h"
#include "minigames/dice/die_d6.h"

namespace sv {
namespace {

int32_t Read(Die& die, Vec3 top) {
  die.localHitNormalized = top;
  die.GetValue();
  return die.value;
}

TEST(DieReading, D6ReadsTheSideFacingUpAndZeroOnAnEdge) {
  struct Case {
    Vec3 top;
    int32_t value;
  };
  // Near side 5, a sideways part of 0.4 still reads 5, while 0.5 is too far and reads 0. The zero
  // vector matches no side.
  const Case cases[] = {
      {{0.05f, 0.98f, 0.1f}, 5}, {{0.7f, 0.7f, 0}, 0},  {{0, 0, 1}, 1},    {{0, -1, 0}, 2},
      {{-1, 0, 0}, 3},           {{1, 0, 0}, 4},        {{0, 1, 0}, 5},    {{0, 0, -1}, 6},
      {{0.4f, 0.9f, 0}, 5},      {{0.5f, 0.86f, 0}, 0}, {{0, 0, 0}, 0},
  };
  Die_d6 die;
  for (const Case& c : cases) EXPECT_EQ(Read(die, c.top), c.value) << c.top.x << "," << c.top.y << "," << c.top.z;
}

TEST(DieReading, D10ReadsEachOfItsSides) {
  Die_d10 die;
  // Each side's own vector is fed back as the top, so a side that overlapped an earlier one would
  // show up as the wrong number.
  for (int32_t side = 1; side <= 10; ++side) EXPECT_EQ(Read(die, die.HitVector(side)), side) << side;
}

TEST(DieReading, SideVectorsEndAtTheLastSideAndThePlainDieHasNone) {
  Die plain;
  Die_d6 d6;
  Die_d10 d10;
  struct Case {
    const Die& die;
    int32_t sides;
  };
  const Case cases[] = {{plain, 0}, {d6, 6}, {d10, 10}};
  for (const Case& c : cases) {
    int32_t n = 0;
    while (!(c.die.HitVector(n + 1) == Vec3{})) ++n;
    EXPECT_EQ(n, c.sides);
    EXPECT_EQ(c.die.HitVector(0), Vec3{});
    EXPECT_EQ(c.die.HitVector(-1), Vec3{});
  }
  EXPECT_EQ(Read(plain, {0, 1, 0}), 0);
}

TEST(DieReading, ValidIsStrictOnBothSidesOfTheMargin) {
  Die die;
  die.validMargin = 0.5f;
  struct Case {
    float t, v;
    bool valid;
  };
  // A margin of 0.5 is exact in binary, so a difference of exactly 0.5 truly tests the boundary
  // and must fail, while 1.4 against 1.0 differs by 0.4 and passes.
  const Case cases[] = {{0.0f, 0.0f, true}, {0.49f, 0.0f, true}, {0.5f, 0.0f, false}, {-0.5f, 0.0f, false},
                        {1.4f, 1.0f, true}, {0.6f, 1.0f, true}};
  for (const Case& c : cases) EXPECT_EQ(die.valid(c.t, c.v), c.valid) << c.t << " vs " << c.v;
}

}  // namespace
}  // namespace sv
