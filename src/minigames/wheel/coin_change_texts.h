#pragma once
// The texts of a change of the wheel's coin counter: the floating amount with its sign ("+ 500",
// " -300") and the amount to collect (" 500 COINS").
#include <cstdint>
#include <string>

namespace sv {

// "+" and the amount for a gain; an empty sign for a loss or nothing; a space between.
std::string AnimatedCostText(int32_t change);
// An empty text, a space, the amount and " COINS".
std::string CollectText(int32_t coins);

}  // namespace sv
