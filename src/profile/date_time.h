#pragma once
// A date-time as the preference store keeps it: 100 ns ticks since 0001-01-01 00:00:00 and a kind.
// The stored text is the decimal of its signed 64-bit binary form: for a local time, the tick count
// of the same instant in universal time with bit 63 set (so the text is negative); for a universal
// time, its tick count with bit 62 set; for a time of no stated kind, the bare tick count.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services.h"

namespace sv {

enum class DateKind { Unspecified, Utc, Local };

struct DateTime {
  int64_t ticks = 0;  // for Local: the local wall-clock ticks
  DateKind kind = DateKind::Unspecified;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline constexpr int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59.9999999, the last tick a stored date-time may hold.
inline constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;

// Universal ticks of a wall-clock instant.
int64_t UniversalTicks(WallClock::TimePoint instant);
// The current local time from a wall clock.
DateTime LocalNow(const WallClock& clock);
// Seconds from `earlier` to `later`, both read as wall-clock instants (a time of no stated kind
// counts as local).
double SecondsBetween(const DateTime& earlier, const DateTime& later, const WallClock& clock);
// True when the moment lies inside the wall clock's range (about 1678 to 2261), the only moments
// the game can compare with the current time.
bool WithinClockRange(const DateTime& value);
// The stored text of a date-time.
std::string EncodeDateTime(const DateTime& value, const WallClock& clock);
// Decodes a stored text by its top two bits (bit 63: a universal instant, returned as local time
// in the clock's zone). nullopt when the text is not a signed 64-bit decimal integer, its tick
// count lies past the last valid date, or a local time lies outside the clock's range.
std::optional<DateTime> DecodeDateTime(const std::string& text, const WallClock& clock);

}  // namespace sv
