/*
 * Builds the wheel's coin and prize texts, all with a space before the number; a loss gets its
 * minus sign from std::to_string.
 */
#include "minigames/wheel/coin_change_texts.h"

namespace sv {

std::string AnimatedCostText(int32_t change) {
  return std::string(change > 0 ? "+" : "") + " " + std::to_string(change);
}

std::string CollectText(int32_t coins) { return " " + std::to_string(coins) + " COINS"; }

std::string PrizeText(RewardType type, int32_t quantity) {
  // Only exactly 1 takes the singular, so 0 magnets reads " 0 MAGNETS". Coins return through
  // CollectText and ignore this.
  const bool one = quantity == 1;
  const char* name = "";
  switch (type) {
    case RewardType::Coin: return CollectText(quantity);
    case RewardType::Diamond: name = one ? "DIAMOND" : "DIAMONDS"; break;
    case RewardType::Time: name = one ? "MINUTE" : "MINUTES"; break;
    case RewardType::Magnet: name = one ? "MAGNET" : "MAGNETS"; break;
    case RewardType::Shield: name = one ? "SHIELD" : "SHIELDS"; break;
  }
  return " " + std::to_string(quantity) + " " + name;
}

}  // namespace sv
