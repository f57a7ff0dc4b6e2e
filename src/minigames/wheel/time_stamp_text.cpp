/*
 * Converts between a tick count from 0001-01-01 and its 19-character text. Both directions go
 * through whole days and seconds of the day, and shift the days by kDaysToUnixEpoch because the
 * chrono calendar counts from 1970.
 */
#include "minigames/wheel/time_stamp_text.h"

#include <chrono>
#include <cstdio>

namespace sv {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719162;

}  // namespace

std::string FormatTimeStamp(const DateTime& local) {
  using namespace std::chrono;
  // Drops any part of a second, so parsing the text gives back the time cut to whole seconds.
  const int64_t totalSeconds = local.ticks / kTicksPerSecond;
  const int64_t days = totalSeconds / kSecondsPerDay;
  const int64_t secondsOfDay = totalSeconds % kSecondsPerDay;
  const year_month_day date{sys_days{std::chrono::days{days - kDaysToUnixEpoch}}};
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                static_cast<long long>(secondsOfDay % 60));
  return text;
}

std::optional<DateTime> ParseTimeStamp(const std::string& text) {
  using namespace std::chrono;
  int y = 0;
  unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int consumed = 0;
  // The widths are upper limits, so "2024-1-5 03:04:05" matches too; the length check below
  // rejects it. %n is not counted among the six results.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2u %2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
    return std::nullopt;
  if (static_cast<size_t>(consumed) != text.size() || text.size() != 19) return std::nullopt;
  const year_month_day date{year{y}, month{mo}, day{d}};
  // date.ok() knows month lengths and leap years, so 2023-02-29 is refused.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const int64_t days = sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
  // "0001-01-02 00:00:10" is day 1, giving 86400 + 10 = 86410 seconds.
  const int64_t seconds = days * kSecondsPerDay + h * 3600 + mi * 60 + s;
  return DateTime{seconds * kTicksPerSecond, DateKind::Local};
}

}  // namespace sv
