#pragma once
// Number formats shared by the math reports, so that text, sheets and tests read alike.
#include <cstdint>
#include <string>

namespace sv {

std::string Percent(double fraction, int decimals = 2);  // 0.9412 -> "94.12%"
std::string OneIn(double probability);                   // 0.0074 -> "1 in 135.1"; 0 -> "never"
std::string Fixed(double value, int decimals);           // 90 -> "90.00" with 2 decimals
std::string Grouped(uint64_t value);                     // 10000000 -> "10,000,000"

}  // namespace sv
