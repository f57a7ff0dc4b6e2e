// The progress strip's geometry in design units.
#include <gtest/gtest.h>

#include "minigames/horserace/progress_strip.h"

namespace sv::test {
namespace {

TEST(ProgressStrip, SixRunnersOnTheDesignScreen) {
  const ProgressStrip strip(480, 800, 6);
  const Rect box = strip.strip();
  EXPECT_EQ(box.x, 2);
  EXPECT_EQ(box.y, 2);
  // 480 less the margin of 2 on both sides.
  EXPECT_EQ(box.w, 476);
  EXPECT_FLOAT_EQ(box.h, 60);
  EXPECT_FLOAT_EQ(strip.markerSize(), 34.0f / 6);
  const float m = 34.0f / 6;
  struct Case {
    size_t index;
    float progress, x, y;
  };
  // Markers are measured from the strip's corner, not the screen's. With m about 5.67, x runs from
  // 2.4 over a travel of about 463.53, so half way is about 234.17; rows are m + 4, about 9.67,
  // apart.
  const Case cases[] = {{0, 0, 2.4f, 4},
                        {1, 0, 2.4f, 4 + m + 4},
                        {5, 0, 2.4f, 4 + 5 * (m + 4)},
                        {0, 1, 2.4f + 480 - 4.8f - m - 6, 4},
                        {2, 0.5f, 2.4f + (480 - 4.8f - m - 6) * 0.5f, 4 + 2 * (m + 4)}};
  for (const Case& c : cases) {
    const Rect r = strip.Marker(c.index, c.progress);
    EXPECT_NEAR(r.x, c.x, 1e-4) << c.index << " at " << c.progress;
    EXPECT_NEAR(r.y, c.y, 1e-4) << c.index;
    EXPECT_FLOAT_EQ(r.w, m);
    EXPECT_FLOAT_EQ(r.h, m);
  }
  // Row 5 starts at about 52.33, and its marker ends at 58.
  EXPECT_LE(strip.Marker(5, 1).y + m, 60) << "the last row stays inside the strip";
}

TEST(ProgressStrip, BadgesCoverTheirMarkerAndStayInTheStrip) {
  const ProgressStrip strip(480, 800, 6);
  const float m = 34.0f / 6;
  // Larger than a marker both ways, so covering it is possible, but plain centring would not do:
  // on row 5 the badge would end at about 55.17 + 6.5 = 61.67, past the strip's 60.
  const Vec2 size{25, 13};
  for (const float progress : {0.0f, 0.3f, 1.0f})
    for (size_t index = 0; index < 6; ++index) {
      const Rect marker = strip.Marker(index, progress), badge = strip.Badge(index, progress, size);
      // The small allowances here absorb float rounding where two edges should coincide.
      EXPECT_LE(badge.x, marker.x + 1e-4f) << progress;
      EXPECT_GE(badge.x + badge.w, marker.x + marker.w - 1e-4f) << progress;
      EXPECT_LE(badge.y, marker.y + 1e-4f) << index;
      EXPECT_GE(badge.y + badge.h, marker.y + m - 1e-4f) << index;
      EXPECT_GE(badge.x, 0);
      EXPECT_LE(badge.x + badge.w, 476 + 1e-3f) << "inside the strip's width at " << progress;
      EXPECT_GE(badge.y, 0) << index;
      EXPECT_LE(badge.y + badge.h, 60) << "inside the strip's height, row " << index;
    }
  // Between these two ends the badge slides along its marker, which keeps it inside the strip at
  // the start and at the finish.
  EXPECT_FLOAT_EQ(strip.Badge(0, 0, size).x, strip.Marker(0, 0).x) << "starts with the marker's left edge";
  EXPECT_NEAR(strip.Badge(0, 1, size).x + 25, strip.Marker(0, 1).x + m, 1e-4) << "finishes with its right edge";
  EXPECT_NEAR(strip.Badge(2, 0, size).y + 6.5f, strip.Marker(2, 0).y + m / 2, 1e-4) << "a middle row is centred";
}

// With no rows to share the height the size has to be a plain 0, not the infinity that a float
// division by 0 gives.
TEST(ProgressStrip, NoRunnersDrawNoMarkers) { EXPECT_FLOAT_EQ(ProgressStrip(480, 800, 0).markerSize(), 0); }

}  // namespace
}  // namespace sv::test
