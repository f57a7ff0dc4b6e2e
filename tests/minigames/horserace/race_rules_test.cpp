// The race's arithmetic: multipliers with and without a bet, ordinal suffixes, the speed easing,
// the progress between the lines and the result line's text.
#include <cmath>

#include <gtest/gtest.h>

#include "minigames/horserace/race_rules.h"

namespace sv::test {
namespace {

// The two columns differ from fourth place down, where the slot's stake comes back and a bet is
// lost. A runner without a place is paid like those.
TEST(RaceRules, MultiplierByPlaceFromTheSlotAndWithABet) {
  struct Case {
    int32_t place;
    int32_t fromSlot, withBet;
  };
  const Case cases[] = {{1, 10, 10}, {2, 5, 5}, {3, 2, 2}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {kUnplaced, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceMultiplier(c.place, false), c.fromSlot) << "place " << c.place;
    EXPECT_EQ(PlaceMultiplier(c.place, true), c.withBet) << "place " << c.place << " with a bet";
  }
}

TEST(RaceRules, OrdinalSuffixes) {
  struct Case {
    int32_t num;
    const char* suffix;
  };
  // 11, 12 and 13 take "th" despite their last digit, and so does 111, so the rule looks at the
  // last two digits; 21 and 101 follow the last one.
  const Case cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},  {12, "th"}, {13, "th"},
                        {21, "st"}, {22, "nd"}, {23, "rd"}, {101, "st"}, {111, "th"}, {0, "th"}};
  for (const Case& c : cases) EXPECT_EQ(OrdinalSuffix(c.num), c.suffix) << c.num;
}

TEST(RaceRules, SpeedEasesTowardsItsTargetByHalfTheFrameTime) {
  float v = 0;
  for (int frame = 0; frame < 60; ++frame) v = VelocityStep(v, 4, 1.0f / 60);
  // After one second at 60 frames per second the gap has shrunk by 1 - (1 - 1/120)^60.
  EXPECT_NEAR(1 - (4 - v) / 4, 0.395, 0.001);
  // Another 100 s closes the remaining gap, which shrinks by a fixed fraction and never overshoots
  // the target.
  for (int frame = 0; frame < 6000; ++frame) v = VelocityStep(v, 4, 1.0f / 60);
  EXPECT_NEAR(v, 4, 1e-3);
  // Half of 10 s is a fraction of 5, which unclamped would carry the speed from 1 to 11. A
  // negative frame time leaves the speed unchanged.
  EXPECT_FLOAT_EQ(VelocityStep(1, 3, 10), 3) << "the fraction is clamped to 1";
  EXPECT_FLOAT_EQ(VelocityStep(1, 3, -1), 1) << "and to 0";
}

TEST(RaceRules, ProgressBetweenTheLines) {
  struct Case {
    float radius, x, start, finish, progress;
  };
  // Progress is (x + radius - start) / (finish - start), held between 0 and 1. The last case gives
  // (9 + 1 - 2) / (12 - 2) = 0.8, and x 12 on a finish at 10 gives 1. Lines that coincide or are
  // reversed give 0.
  const Case cases[] = {
      {0, 0, 0, 10, 0},     {0, 5, 0, 10, 0.5f},  {0.5f, 4.5f, 0, 10, 0.5f}, {0, -3, 0, 10, 0},
      {0, 12, 0, 10, 1},    {0, 5, 10, 10, 0},    {0, 5, 10, 0, 0},          {1, 9, 2, 12, 0.8f},
  };
  for (const Case& c : cases) {
    const float p = TrackProgress(c.radius, c.x, c.start, c.finish);
    EXPECT_FALSE(std::isnan(p));
    EXPECT_FLOAT_EQ(p, c.progress) << "x " << c.x << " between " << c.start << " and " << c.finish;
  }
}

// The separator goes between suffix and name, never between the number and its suffix.
TEST(RaceRules, PlaceLineJoinsPlaceSuffixAndName) {
  EXPECT_EQ(PlaceLine(1, " ", "Comet"), "1st Comet");
  EXPECT_EQ(PlaceLine(2, "", "Nova"), "2ndNova");
  EXPECT_EQ(PlaceLine(13, " ", "Vega"), "13th Vega");
}

}  // namespace
}  // namespace sv::test
