/*
 * Checks that dates survive being turned into text and back, and that differences are taken
 * between instants, not between raw tick counts. A manual clock supplies both the time and the
 * zone offset, so encoding, decoding and comparing all need it. The top two bits of the stored
 * number carry the kind and the lower 62 the ticks. A local time is stored as universal ticks, and
 * its offset is added again on reading.
 */
#include "profile/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "profile_world.h"

namespace sv {
namespace {

using test::kMarchFirstNoonTicks;
using test::MarchFirstNoon;

constexpr int64_t kHour = 3600;

TEST(DateTimeTest, LocalTimesRoundTripAndAreStoredAsNegativeUniversalTicks) {
  struct Case {
    int64_t offsetSeconds;
  };
  // The offsets cover both signs, a half-hour zone and one of 14 hours.
  for (Case c : {Case{0}, Case{kHour}, Case{-5 * kHour}, Case{5 * kHour + 1800}, Case{14 * kHour}}) {
    SCOPED_TRACE(c.offsetSeconds);
    ManualClock clock(MarchFirstNoon(), c.offsetSeconds);
    // A tick is 100 ns, so this adds exactly 1,234,567 ticks.
    clock.Advance(0.1234567);  // sub-second ticks survive too
    const DateTime now = LocalNow(clock);
    EXPECT_EQ(now.kind, DateKind::Local);
    EXPECT_EQ(now.ticks, kMarchFirstNoonTicks + 1'234'567 + c.offsetSeconds * kTicksPerSecond);

    const std::string text = EncodeDateTime(now, clock);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '-');
    // Converting the negative number to unsigned keeps its 64 bits, so the kind can be read by
    // shifting. A result of 2 is binary 10: bit 63 set, bit 62 clear.
    const auto bits = static_cast<uint64_t>(std::stoll(text));
    EXPECT_EQ(bits >> 62, 2u) << "bit 63 alone marks a local time";
    EXPECT_EQ(static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1)), kMarchFirstNoonTicks + 1'234'567)
        << "the universal tick count of the same instant";

    EXPECT_EQ(DecodeDateTime(text, clock), now);
  }
}

TEST(DateTimeTest, KnownTextsDecodeByTheirTopTwoBits) {
  ManualClock clock(MarchFirstNoon(), 2 * kHour);
  struct Case {
    const char* text;
    DateTime expected;
  };
  // The kind is added on top of the ticks: 4611686018427387904 is 2^62, and with
  // 621355968000000000 added it gives the universal text. For a local time -2^63 is added instead,
  // hence the minus sign.
  const Case cases[] = {
      // Bare tick count: a time of no stated kind.
      {"621355968000000000", {621'355'968'000'000'000, DateKind::Unspecified}},
      // Bit 62: universal.
      {"5233041986427387904", {621'355'968'000'000'000, DateKind::Utc}},
      {"4611686018427387904", {0, DateKind::Utc}},
      // Bit 63: a universal instant, read as local time in the clock's zone (+2 h).
      {"-8602016068854775808", {621'355'968'000'000'000 + 2 * kHour * kTicksPerSecond, DateKind::Local}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodeDateTime(c.text, clock), c.expected);
    EXPECT_EQ(EncodeDateTime(c.expected, clock), c.text);
  }
}

TEST(DateTimeTest, ALocalTimeWrittenInOneZoneIsTheSameInstantInAnother) {
  ManualClock home(MarchFirstNoon(), 0);
  ManualClock abroad(MarchFirstNoon(), -7 * kHour);
  const std::string text = EncodeDateTime(LocalNow(home), home);
  const auto there = DecodeDateTime(text, abroad);
  ASSERT_TRUE(there);
  // Noon at offset 0 reads as 5:00 seven hours to the west. The tick counts differ, yet the
  // seconds between the two times are 0.
  EXPECT_EQ(there->ticks, kMarchFirstNoonTicks - 7 * kHour * kTicksPerSecond);
  EXPECT_DOUBLE_EQ(SecondsBetween(*there, LocalNow(abroad), abroad), 0);
}

TEST(DateTimeTest, DamagedTextsDoNotDecode) {
  ManualClock clock(MarchFirstNoon());
  const std::string pastLastDate = std::to_string((uint64_t{1} << 62) + kMaxDateTicks + 1);
  // Besides stray characters, the list holds the numbers just outside the signed 64-bit range, and
  // a universal time one tick past the last date, which parses as a number but not as a date.
  for (const std::string text : {"", "abc", "12x", " 5", "5 ", "+5", "1.5", "0x10", "--1",
                                 "9223372036854775808", "-9223372036854775809", pastLastDate.c_str()}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DecodeDateTime(text, clock), std::nullopt);
  }
}

TEST(DateTimeTest, SecondsBetweenComparesInstantsWhateverTheKind) {
  ManualClock clock(MarchFirstNoon(), 3 * kHour);
  const DateTime localNoon = LocalNow(clock);
  const DateTime utcNoon{kMarchFirstNoonTicks, DateKind::Utc};
  // Three hours and half a second. The zone is also three hours ahead, so subtracting the raw
  // ticks of utcNoon from those of later would give 21600.5 instead.
  clock.Advance(10800.5);
  const DateTime later = LocalNow(clock);
  EXPECT_DOUBLE_EQ(SecondsBetween(localNoon, later, clock), 10800.5);
  EXPECT_DOUBLE_EQ(SecondsBetween(utcNoon, later, clock), 10800.5);
  EXPECT_DOUBLE_EQ(SecondsBetween(later, localNoon, clock), -10800.5);
  EXPECT_EQ(UniversalTicks(MarchFirstNoon()), kMarchFirstNoonTicks);
}

}  // namespace
}  // namespace sv
