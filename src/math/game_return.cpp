#include "math/game_return.h"

namespace sv {
namespace {

constexpr int kRotationLength = 5;

}  // namespace

GameReturn ComputeGameReturn(const ExactReport& report, std::optional<double> memoryPayout) {
  const double share = 1.0 / kRotationLength;
  GameReturn out;
  // The rotation's order: pick bonus, fortune wheel, memory cards, dice, horse race.
  out.games = {
      {"pick bonus", share, report.pick.expected, true, std::nullopt},
      {"wheel", share, std::nullopt, false, std::nullopt},
      {"memory", share, memoryPayout, memoryPayout.has_value(), std::nullopt},
      {"dice", share, std::nullopt, false, std::nullopt},
      {"horse race", share, std::nullopt, false, std::nullopt},
  };
  double bonusCoins = 0;  // expected coins of one trigger from the computed games
  for (const BonusGameFigure& game : out.games) {
    if (game.expectedPayout) bonusCoins += game.share * *game.expectedPayout;
    else out.leftOut.push_back(game.name);
  }
  out.gameReturn = report.rtp + report.events.anyLineBonus * bonusCoins / report.totalBet;
  return out;
}

}  // namespace sv
