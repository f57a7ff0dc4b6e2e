/*
 * Builds the coin texts; a loss needs no added sign because std::to_string writes the minus.
 */
#include "minigames/wheel/coin_change_texts.h"

namespace sv {

std::string AnimatedCostText(int32_t change) {
  return std::string(change > 0 ? "+" : "") + " " + std::to_string(change);
}

std::string CollectText(int32_t coins) { return " " + std::to_string(coins) + " COINS"; }

}  // namespace sv
