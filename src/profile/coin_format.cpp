/*
 * Writes a number as whole digits, so 2.5 gives "3", with fixed words for NaN and the infinities.
 */
#include "profile/coin_format.h"

#include <cmath>

#include <fmt/format.h>

namespace sv {

std::string FormatWhole(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  double rounded = std::round(value);
  if (rounded == 0) rounded = 0;  // no "-0"
  return fmt::format("{:.0f}", rounded);
}

}  // namespace sv
