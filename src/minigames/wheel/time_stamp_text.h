#pragma once
// The free-turn time stamp as the wheel stores it: a local date and time as text,
// "YYYY-MM-DD HH:MM:SS" (the game's default date-and-time form).
#include <optional>
#include <string>

#include "profile/date_time.h"

namespace sv {

// The text of a local date-time (whole seconds).
std::string FormatTimeStamp(const DateTime& local);
// The local date-time of a text, or nullopt when it is not a valid date and time of that form.
std::optional<DateTime> ParseTimeStamp(const std::string& text);
// The earliest date-time (0001-01-01 00:00:00), what a stamp that does not parse reads as.
inline DateTime EarliestTimeStamp() { return DateTime{0, DateKind::Local}; }

}  // namespace sv
