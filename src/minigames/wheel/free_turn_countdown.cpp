/*
 * Splits the remaining time into clock fields after dropping the fraction, so 1799.6 seconds read
 * 0:29:59.
 */
#include "minigames/wheel/free_turn_countdown.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sv {

std::string CountdownText(double remainingSeconds) {
  const auto whole = remainingSeconds > 0 ? static_cast<int64_t>(std::floor(remainingSeconds)) : int64_t{0};
  // Hours wrap at a full day: 90000 seconds are 25 hours and show as 1.
  const int64_t hours = (whole / 3600) % 24;
  const int64_t minutes = (whole / 60) % 60;
  const int64_t seconds = whole % 60;
  char text[64];
  std::snprintf(text, sizeof text, "Next Free Spin: %lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return text;
}

}  // namespace sv
