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
  EXPECT_EQ(box.w, 476);
  EXPECT_FLOAT_EQ(box.h, 60);
  EXPECT_FLOAT_EQ(strip.markerSize(), 34.0f / 6);
  const float m = 34.0f / 6;
  struct Case {
    size_t index;
    float progress, x, y;
  };
  // Rows are one marker plus a gap of 4 apart, about 9.67. At progress 1 the marker's left edge
  // stands at about 465.93, since its own size and a margin of 6 are taken off the travel.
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
  // The last row starts at about 52.33 and ends at 58, within the height of 60.
  EXPECT_LE(strip.Marker(5, 1).y + m, 60) << "the last row stays inside the strip";
}

// The marker size is 34 shared among the runners, so a count of zero needs its own answer instead
// of a division.
TEST(ProgressStrip, NoRunnersDrawNoMarkers) { EXPECT_FLOAT_EQ(ProgressStrip(480, 800, 0).markerSize(), 0); }

}  // namespace
}  // namespace sv::test
