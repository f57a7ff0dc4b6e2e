#pragma once
// The numeric displays' number form: rounded to a whole number (halves away from zero), no
// thousands separators ("500", "1235", "-3").
#include <string>

namespace sv {

std::string FormatWhole(double value);

}  // namespace sv
