#include "math/free_coins_math.h"

#include <algorithm>

namespace sv {

FreeCoinFigures ComputeFreeCoins(double bonusGameCoins, double gameReturn, double totalBet, double spinsPerHour) {
  FreeCoinFigures f;
  f.freeBonusGamesPerHour = 1 / kFreeBonusPeriodHours;
  f.freeBonusCoinsPerHour = f.freeBonusGamesPerHour * bonusGameCoins;
  f.spinsPerHour = spinsPerHour;
  // The free bonus's coins count towards what the player has, like the game's return.
  const double lossPerHour = spinsPerHour * totalBet * (1 - gameReturn) - f.freeBonusCoinsPerHour;
  f.giftCoinsPerHour = std::max(0.0, lossPerHour);
  f.giftsPerHour = f.giftCoinsPerHour / kGiftCoins;
  return f;
}

}  // namespace sv
