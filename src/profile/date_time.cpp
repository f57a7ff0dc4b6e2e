/*
 * Converts date-times between local and universal ticks and to and from their stored text.
 * Comparison and encoding both pass through universal ticks, with the clock supplying the zone
 * offset. A local time is stored as an instant, so after a change of zone it decodes to a
 * different wall-clock reading of the same moment.
 */
#include "profile/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace sv {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;

WallClock::TimePoint InstantOf(int64_t universalTicks) {
  return WallClock::TimePoint(
      std::chrono::duration_cast<WallClock::TimePoint::duration>(Ticks(universalTicks - kUnixEpochTicks)));
}

int64_t OffsetTicksAt(int64_t universalTicks, const WallClock& clock) {
  return clock.UtcOffsetSeconds(InstantOf(universalTicks)) * kTicksPerSecond;
}

// Universal ticks of a local wall-clock reading. The offset is looked up twice so that a reading
// next to a daylight-saving change uses the offset in force at the instant it names.
int64_t LocalToUniversal(int64_t localTicks, const WallClock& clock) {
  // Example: the offset goes from +1 h to +2 h at 01:00 universal. Local 01:30 that day first gets
  // +2 h, so the guess is 23:30 the day before; the offset there is +1 h, which gives the right
  // 00:30.
  const int64_t guess = localTicks - OffsetTicksAt(localTicks, clock);
  return localTicks - OffsetTicksAt(guess, clock);
}

int64_t ToUniversal(const DateTime& value, const WallClock& clock) {
  // Kinds other than Utc ask the clock for an offset, so their ticks must lie in the range the
  // clock can hold.
  return value.kind == DateKind::Utc ? value.ticks : LocalToUniversal(value.ticks, clock);
}

DateTime LocalFromUniversal(int64_t universalTicks, const WallClock& clock) {
  return {universalTicks + OffsetTicksAt(universalTicks, clock), DateKind::Local};
}

uint64_t BinaryForm(const DateTime& value, const WallClock& clock) {
  switch (value.kind) {
    case DateKind::Local:
      // The offset can push a time near either end of the calendar out of range. kMaxDateTicks is
      // below bit 62, so a clamped count never touches the kind bits.
      return static_cast<uint64_t>(std::clamp<int64_t>(ToUniversal(value, clock), 0, kMaxDateTicks)) | kLocalBit;
    case DateKind::Utc:
      return static_cast<uint64_t>(std::clamp<int64_t>(value.ticks, 0, kMaxDateTicks)) | kUtcBit;
    case DateKind::Unspecified:
      break;
  }
  return static_cast<uint64_t>(std::clamp<int64_t>(value.ticks, 0, kMaxDateTicks));
}

std::optional<int64_t> ParseSigned64(const std::string& text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, number);
  // Parsing must use up the whole text: "12a" stops early and is rejected, as are an empty text
  // and a number too big for 64 bits.
  if (error != std::errc() || ptr != end) return std::nullopt;
  return number;
}

}  // namespace

int64_t UniversalTicks(WallClock::TimePoint instant) {
  // Rounds down rather than towards zero, so an instant 50 ns before 1970 falls in the tick before
  // the epoch, not on it.
  return std::chrono::floor<Ticks>(instant.time_since_epoch()).count() + kUnixEpochTicks;
}

DateTime LocalNow(const WallClock& clock) {
  // One reading serves both the ticks and the offset, so the two cannot fall on different sides of
  // a daylight-saving change.
  const WallClock::TimePoint now = clock.Now();
  return {UniversalTicks(now) + clock.UtcOffsetSeconds(now) * kTicksPerSecond, DateKind::Local};
}

// Two days short of each end, so that any zone's offset still lands inside.
bool WithinClockRange(const DateTime& value) {
  using Span = WallClock::TimePoint::duration;
  constexpr int64_t kMargin = 2 * 86400 * kTicksPerSecond;
  const int64_t earliest = std::chrono::duration_cast<Ticks>(Span::min()).count() + kUnixEpochTicks + kMargin;
  const int64_t latest = std::chrono::duration_cast<Ticks>(Span::max()).count() + kUnixEpochTicks - kMargin;
  return value.ticks >= earliest && value.ticks <= latest;
}

double SecondsBetween(const DateTime& earlier, const DateTime& later, const WallClock& clock) {
  return static_cast<double>(ToUniversal(later, clock) - ToUniversal(earlier, clock)) / kTicksPerSecond;
}

std::string EncodeDateTime(const DateTime& value, const WallClock& clock) {
  return std::to_string(static_cast<int64_t>(BinaryForm(value, clock)));
}

std::optional<DateTime> DecodeDateTime(const std::string& text, const WallClock& clock) {
  const std::optional<int64_t> number = ParseSigned64(text);
  if (!number) return std::nullopt;
  const auto bits = static_cast<uint64_t>(*number);
  // The mask leaves 62 bits, which can still exceed the last valid date, hence the check below.
  // Bit 63 is tested first, so a text with both kind bits set decodes as local.
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (ticks > kMaxDateTicks) return std::nullopt;
  // Turning a universal instant into local time asks the clock about it, so it must be one the
  // clock can hold.
  if (bits & kLocalBit) {
    if (!WithinClockRange({ticks, DateKind::Utc})) return std::nullopt;
    return LocalFromUniversal(ticks, clock);
  }
  if (bits & kUtcBit) return DateTime{ticks, DateKind::Utc};
  return DateTime{ticks, DateKind::Unspecified};
}

}  // namespace sv
