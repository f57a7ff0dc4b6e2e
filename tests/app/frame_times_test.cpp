/*
 * Checks the frame-time summary: count, minimum, mean and maximum of the added samples, and that a
 * sample drops out after kFrames newer ones.
 */
#include "app/frame_times.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(FrameTimesTest, SummarisesTheLastFrames) {
  FrameTimes times;
  EXPECT_EQ(times.Summarise().frames, 0u);
  times.Add(0.010f);
  times.Add(0.030f);
  times.Add(0.020f);
  const auto s = times.Summarise();
  EXPECT_EQ(s.frames, 3u);
  EXPECT_FLOAT_EQ(s.min, 0.010f);
  EXPECT_FLOAT_EQ(s.mean, 0.020f);
  EXPECT_FLOAT_EQ(s.max, 0.030f);
}

TEST(FrameTimesTest, ForgetsFramesOlderThanTheWindow) {
  FrameTimes times;
  times.Add(1.0f);  // a stall long ago
  // Fills the whole window. Were the stall still held, max would be 1.0.
  for (size_t i = 0; i < FrameTimes::kFrames; ++i) times.Add(0.016f);
  const auto s = times.Summarise();
  EXPECT_EQ(s.frames, FrameTimes::kFrames);
  EXPECT_FLOAT_EQ(s.max, 0.016f);
  EXPECT_NEAR(s.mean, 0.016f, 1e-6f);
}

}  // namespace
}  // namespace sv
