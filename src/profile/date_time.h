#pragma once
// A date-time as the preference store keeps it: 100 ns ticks since 0001-01-01 00:00:00 and a kind.
// The stored text is the decimal of its signed 64-bit binary form: the tick count with bit 63 set
// for a local time, bit 62 for a universal time, neither for a time of no stated kind.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services.h"

namespace sv {

enum class DateKind { Unspecified, Utc, Local };

struct DateTime {
  int64_t ticks = 0;  // for Local: the local wall-clock ticks
  DateKind kind = DateKind::Unspecified;
};

// The current local time from a wall clock.
DateTime LocalNow(const WallClock& clock);
// Seconds from `earlier` to `later`, both read as wall-clock instants.
double SecondsBetween(const DateTime& earlier, const DateTime& later, const WallClock& clock);
// The stored text of a date-time.
std::string EncodeDateTime(const DateTime& value, const WallClock& clock);
// Decodes a stored text; nullopt when it is not a signed 64-bit decimal integer.
std::optional<DateTime> DecodeDateTime(const std::string& text, const WallClock& clock);

}  // namespace sv
