/*
 * Checks the arithmetic that places the slices, picks the angle a turn ends on and reads back
 * which slice lies under the pointer, and the curve that eases a turn. Slices are laid out at
 * negative angles, so turning the wheel by plus 22.5 degrees brings slice 1 to the pointer;
 * layout, end angle and read-back must agree on that sign. Multiples of 22.5 are exact in a float,
 * which is why many comparisons allow no tolerance.
 */
#include "minigames/wheel/wheel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "minigames/wheel/easing_curve.h"

namespace sv {
namespace {

TEST(WheelGeometry, SixteenEntriesGiveTwentyTwoAndAHalfDegreesAndSlicesLieClockwise) {
  EXPECT_EQ(AnglePerItem(16), 22.5f);
  EXPECT_EQ(AnglePerItem(8), 45.0f);
  EXPECT_EQ(AnglePerItem(0), 0.0f) << "no entries: no angle, no division by zero";
  EXPECT_EQ(SliceRotation(0, 22.5f), 0.0f);
  EXPECT_EQ(SliceRotation(1, 22.5f), -22.5f);
  EXPECT_EQ(SliceRotation(15, 22.5f), -337.5f);
}

// For speed 2, randomTime 1 and k 3 the end is 720 + 67.5 = 787.5, which normalizes to 67.5 and
// reads back as slice 3.
TEST(WheelGeometry, EveryTurnEndsOnAMultipleOfTheSliceAngleWithTheDrawnSliceUnderThePointer) {
  for (int32_t speed : {0, 1, 2, 3}) {
    for (int32_t randomTime : {1, 2}) {
      for (int32_t k = 0; k < kWheelSlices; ++k) {
        SCOPED_TRACE(testing::Message() << "speed " << speed << " randomTime " << randomTime << " k " << k);
        const float end = TurnEndAngle(speed, randomTime, k, 22.5f);
        EXPECT_EQ(end, static_cast<float>(speed * randomTime * 360) + 22.5f * static_cast<float>(k));
        const float rest = NormalizeDegrees(end);
        EXPECT_EQ(std::fmod(rest, 22.5f), 0.0f);
        EXPECT_EQ(rest, 22.5f * static_cast<float>(k));
        EXPECT_EQ(SliceUnderPointer(end, 22.5f), k);
      }
    }
  }
}

TEST(WheelGeometry, RotationsToTheRestAnglesReadBackExactly) {
  for (int32_t turns = 0; turns <= 8; ++turns) {
    for (int32_t k = 0; k < kWheelSlices; ++k) {
      const float angle = static_cast<float>(turns * 360) + 22.5f * static_cast<float>(k);
      EXPECT_EQ(ExactZRotation(angle).EulerAngles().z, 22.5f * static_cast<float>(k)) << angle;
      const Quat q = ExactZRotation(angle);
      EXPECT_NEAR(q.z * q.z + q.w * q.w, 1.0f, 1e-6f) << "still a rotation";
    }
  }
  EXPECT_EQ(ExactZRotation(-22.5f).EulerAngles().z, 337.5f);
}

// From 200 to 67.5 the wheel moves by -132.5 degrees. At speed 1 the smallest end is 360, still
// ahead of a start just under a full turn.
TEST(WheelGeometry, WithSpeedZeroTheEndLiesBelowOneTurnAndMayLieBehindTheStart) {
  const float start = 200;
  const float end = TurnEndAngle(0, 2, 3, 22.5f);
  EXPECT_LT(end, 360.0f);
  EXPECT_LT(end - start, 0.0f) << "the wheel turns backwards by the difference";
  for (int32_t k = 0; k < kWheelSlices; ++k)
    EXPECT_GT(TurnEndAngle(1, 1, k, 22.5f) - 359.9f, 0.0f) << "speed 1 always turns forwards from any start";
}

TEST(WheelGeometry, TheSliceUnderThePointerChangesHalfwayBetweenSliceCentres) {
  struct Case {
    float wheel;
    int32_t slice;
  };
  for (Case c : {Case{0, 0}, Case{11.2f, 0}, Case{11.3f, 1}, Case{22.5f, 1}, Case{-22.5f, 15}, Case{348.7f, 15}, Case{348.8f, 0},
                 Case{349, 0}, Case{742.5f, 1}, Case{-742.5f, 15}}) {
    SCOPED_TRACE(c.wheel);
    EXPECT_EQ(SliceUnderPointer(c.wheel, 22.5f), c.slice);
  }
}

// Slice 4 comes to the pointer at 90 degrees, and 742.5 is 22.5 after two turns, so 67.5 remain.
// Slice 3 at -22.5 is 270 degrees one way and 90 the other.
TEST(WheelGeometry, ASlicesDistanceFromThePointerIsMeasuredTheShorterWayRound) {
  struct Case {
    int32_t slice;
    float wheel, degrees;
  };
  for (Case c : {Case{0, 0, 0}, Case{0, 10, 10}, Case{0, 350, 10}, Case{1, 22.5f, 0}, Case{1, 0, 22.5f},
                 Case{15, 0, 22.5f}, Case{8, 0, 180}, Case{4, 742.5f, 67.5f}, Case{3, -22.5f, 90}}) {
    SCOPED_TRACE(testing::Message() << "slice " << c.slice << " at " << c.wheel);
    EXPECT_NEAR(DegreesFromPointer(c.slice, c.wheel, 22.5f), c.degrees, 1e-3f);
  }
}

// Times outside 0 to 1 are held at the ends, and a curve parameter below 1 acts as 1.
TEST(EasingCurve, EasesOutFromZeroToOneFastAtTheStartAndSlowAtTheEnd) {
  const EasingCurve curve;
  EXPECT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_EQ(curve.Evaluate(1), 1.0f);
  EXPECT_EQ(curve.Evaluate(-1), 0.0f);
  EXPECT_EQ(curve.Evaluate(2), 1.0f);
  const float firstTenth = curve.Evaluate(0.1f) - curve.Evaluate(0);
  const float lastTenth = curve.Evaluate(1) - curve.Evaluate(0.9f);
  EXPECT_GT(firstTenth, 20 * lastTenth);
  float previous = 0;
  for (int i = 1; i <= 100; ++i) {
    const float v = curve.Evaluate(static_cast<float>(i) / 100);
    EXPECT_GE(v, previous) << "never turns back";
    previous = v;
  }
  EXPECT_EQ((EasingCurve{0.5f}).Evaluate(0.5f), (EasingCurve{1}).Evaluate(0.5f)) << "never less than linear";
}

}  // namespace
}  // namespace sv
