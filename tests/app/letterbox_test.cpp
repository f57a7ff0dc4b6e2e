/*
 * Checks how the 480 x 800 picture is fitted and centred in a window, and how window points are
 * turned into picture pixels.
 */
#include "app/letterbox.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(LetterboxTest, KeepsThreeToFiveCentredInWholePixels) {
  // The tighter side sets the scale. For 301 x 499 it is the height: 499 * 0.6 = 299.4, cut to
  // 299, and (301 - 299) / 2 leaves a bar of 1. An empty window gives an empty box.
  const struct {
    const char* name;
    Vec2 window;
    Rect box;
  } cases[] = {
      {"the design size", {480, 800}, {0, 0, 480, 800}},
      {"twice as large", {960, 1600}, {0, 0, 960, 1600}},
      {"a wide window: bars left and right", {1000, 800}, {260, 0, 480, 800}},
      {"a tall window: bars above and below", {480, 1000}, {0, 100, 480, 800}},
      {"an odd size", {301, 499}, {1, 0, 299, 499}},
      {"a square", {700, 700}, {140, 0, 420, 700}},
      {"nothing to show", {0, 600}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(LetterboxRect(c.window, {480, 800}), c.box) << c.name;
}

TEST(LetterboxTest, WindowPointsBecomeTargetPixels) {
  // At scale 1 the conversion just subtracts 260. Points on a bar are not clamped: 100 becomes
  // -160.
  const Rect box{260, 0, 480, 800};
  EXPECT_EQ(WindowToTarget({260, 0}, box), (Vec2{0, 0}));
  EXPECT_EQ(WindowToTarget({500, 400}, box), (Vec2{240, 400}));
  EXPECT_EQ(WindowToTarget({100, 10}, box), (Vec2{-160, 10})) << "on a bar: outside the target";
}

}  // namespace
}  // namespace sv
