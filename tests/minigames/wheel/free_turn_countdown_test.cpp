/*
 * Checks the free-turn arithmetic and the stored date text without an engine or a scene. Elapsed
 * seconds become remaining seconds, which decide whether a free turn is due and are formatted for
 * the label. A stored date must parse back to the same second, and malformed text must not parse.
 */
#include "minigames/wheel/free_turn_countdown.h"

#include <gtest/gtest.h>

#include "minigames/wheel/time_stamp_text.h"

namespace sv {
namespace {

TEST(FreeTurnCountdown, ShowsHoursMinutesAndWholeSecondsLeft) {
  struct Case {
    double remaining;
    const char* text;
  };
  // Fractions are cut off, not rounded: 29 * 60 + 59.9 = 1799.9 still reads 0:29:59. Negative time
  // reads as zero, and hours wrap after a day, so 25 hours read 1:00:00.
  for (Case c : {Case{29 * 60 + 59, "Next Free Spin: 0:29:59"}, Case{29 * 60 + 59.9, "Next Free Spin: 0:29:59"},
                 Case{1800, "Next Free Spin: 0:30:00"}, Case{0.5, "Next Free Spin: 0:00:00"},
                 Case{0, "Next Free Spin: 0:00:00"}, Case{-90, "Next Free Spin: 0:00:00"},
                 Case{3 * 3600 + 61, "Next Free Spin: 3:01:01"}, Case{25 * 3600, "Next Free Spin: 1:00:00"}}) {
    SCOPED_TRACE(c.remaining);
    EXPECT_EQ(CountdownText(c.remaining), c.text);
  }
}

TEST(FreeTurnCountdown, AFreeTurnIsDueThirtyMinutesAfterTheLastOne) {
  EXPECT_EQ(RemainingSeconds(1), 1799);
  // 1800 - 1799.5 leaves half a second: no turn is due, although the label already reads 0:00:00.
  EXPECT_FALSE(FreeTurnDue(RemainingSeconds(1799.5)));
  EXPECT_TRUE(FreeTurnDue(RemainingSeconds(1800)));
  EXPECT_TRUE(FreeTurnDue(RemainingSeconds(1e9)));
}

TEST(TimeStampText, RoundTripsLocalDateTimesToTheSecond) {
  struct Case {
    const char* text;
  };
  for (Case c : {Case{"0001-01-01 00:00:00"}, Case{"1970-01-01 00:00:00"}, Case{"2026-12-24 18:28:24"},
                 Case{"2024-02-29 23:59:59"}, Case{"9999-12-31 23:59:59"}}) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseTimeStamp(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->kind, DateKind::Local);
    EXPECT_EQ(FormatTimeStamp(*parsed), c.text);
  }
  EXPECT_EQ(ParseTimeStamp("0001-01-01 00:00:00")->ticks, 0);
  EXPECT_EQ(ParseTimeStamp("1970-01-01 00:00:01")->ticks, 621'355'968'000'000'000 + kTicksPerSecond);
  // A tick is 100 ns, so 9'999'999 ticks stop one short of the next second.
  const DateTime withFraction{ParseTimeStamp("2026-12-24 18:28:24")->ticks + 9'999'999, DateKind::Local};
  EXPECT_EQ(FormatTimeStamp(withFraction), "2026-12-24 18:28:24") << "parts of a second are dropped";
}

TEST(TimeStampText, TextsThatAreNotADateAndTimeDoNotParse) {
  // Besides impossible dates, the list holds near misses in form, such as a T separator, a leading
  // space and unpadded numbers.
  for (const char* text : {"", "garbage", "2026-13-01 00:00:00", "2026-02-30 00:00:00", "2023-02-29 10:00:00",
                           "2026-12-24 24:00:00", "2026-12-24 12:60:00", "2026-12-24 12:00:61", "0000-01-01 00:00:00",
                           "2026-12-24 18:28:24x", "2026-12-24T18:28:24", " 2026-12-24 18:28:24", "-638000000000000000",
                           "2026-1-2 3:04:05"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseTimeStamp(text).has_value());
  }
}

}  // namespace
}  // namespace sv
