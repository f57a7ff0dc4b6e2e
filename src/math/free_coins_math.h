#pragma once
// Coins that come without a bet, per hour of play. The free bonus is ready three hours after the
// last one was collected and starts the next game of the rotation, so a player who collects it as
// soon as it is ready gets a third of a bonus game per hour. The out-of-money gift gives 500 coins
// whenever a spin is asked for below 10 coins, so a player who plays on gifts gets back, in the
// long run, what the game takes: the net loss per hour, and nothing where the game returns more
// than the stake.
namespace sv {

inline constexpr double kFreeBonusPeriodHours = 3;
inline constexpr double kGiftCoins = 500;
inline constexpr double kDefaultSpinsPerHour = 1200;  // a spin every 3 seconds

struct FreeCoinFigures {
  double freeBonusGamesPerHour = 0;
  double freeBonusCoinsPerHour = 0;
  double spinsPerHour = 0;
  double giftsPerHour = 0;
  double giftCoinsPerHour = 0;
};

// `bonusGameCoins`: the mean prize of one game of the rotation (the free bonus opens 3 chests in
// a pick bonus); `gameReturn` and `totalBet` of the play setting.
FreeCoinFigures ComputeFreeCoins(double bonusGameCoins, double gameReturn, double totalBet, double spinsPerHour);

}  // namespace sv
