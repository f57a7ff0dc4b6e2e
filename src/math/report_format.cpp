/*
 * Turns fractions, probabilities and counts into the short texts of the reports, with the
 * precision of a "1 in N" chosen by its size.
 */
#include "math/report_format.h"

#include <fmt/format.h>

namespace sv {

std::string Percent(double fraction, int decimals) {
  return fmt::format("{:.{}f}%", fraction * 100, decimals);
}

std::string OneIn(double probability) {
  if (probability <= 0) return "never";
  const double n = 1 / probability;
  if (n < 100) return fmt::format("1 in {:.2f}", n);
  if (n < 10000) return fmt::format("1 in {:.1f}", n);
  // Adding 0.5 before the cast rounds to the nearest whole number, since the cast alone cuts the
  // fraction off.
  return "1 in " + Grouped(static_cast<uint64_t>(n + 0.5));
}

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 and
    // one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace sv
