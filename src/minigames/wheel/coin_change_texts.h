#pragma once
// The texts of a change of the wheel's coin counter: the floating amount with its sign ("+ 500",
// " -300"), the amount to collect (" 500 COINS") and a prize that is not coins (" 3 MAGNETS").
#include <cstdint>
#include <string>

#include "minigames/wheel/wheel_enums.h"

namespace sv {

// "+" and the amount for a gain; an empty sign for a loss or nothing; a space between.
std::string AnimatedCostText(int32_t change);
// An empty text, a space, the amount and " COINS".
std::string CollectText(int32_t coins);
// What a non-coin slice gives, in the collect text's form: " 5 DIAMONDS", " 1 SHIELD".
std::string PrizeText(RewardType type, int32_t quantity);

}  // namespace sv
