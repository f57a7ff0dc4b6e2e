#pragma once
// The return of the game as played: line wins plus the bonus games. Every trigger starts the next
// game of a fixed rotation (profile/bonus_games.h), so in a long run each of its N games takes one
// trigger in N. A game whose payout is not known here is listed without a figure and left out of
// the return.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "math/exact_report.h"
#include "math/free_coins_math.h"
#include "math/gamble_math.h"
#include "math/offer_rate.h"
#include "math/scene_run_record.h"
#include "math/wheel_math.h"
#include "profile/user_data.h"

namespace sv {

struct BonusGameFigure {
  std::string name;
  double share = 0;                       // of bonus triggers
  std::optional<double> expectedPayout;   // coins per game; empty when not computed
  bool exact = false;
  std::optional<double> ci95HalfWidth;    // for a simulated figure
};

// What the bonus games' figures are computed from; each part may be missing.
struct BonusGameSources {
  std::optional<double> memoryPayout;     // the memory table's expected prize
  std::optional<WheelFigures> wheel;
  std::optional<SceneRunRecord> sceneRuns;  // recorded dice throws and races
  double spinsPerHour = kDefaultSpinsPerHour;
  OfferCounters offerCounters{UserData::kBonusSpinPresses, UserData::kDoubleWinPopupPresses,
                              UserData::kFirstDoubleWinCounter};  // a first run's
};

// The bonus-spin offer: once Spin has been pressed 30 times since it was last taken, a spin with
// a line that won nothing (at 9 lines, unless all nine pay) shows the offer, and the machine
// takes no other press until the player takes it; it starts the next game of the rotation. The
// presses that show the double-payout offer count but do not spin (offer_rate.h); the figures
// are for a player who declines the double payout.

struct GameReturn {
  std::vector<BonusGameFigure> games;  // in rotation order
  double lineBonusPerSpin = 0;         // games started by three bonus symbols on a line
  double offerBonusPerSpin = 0;        // games started by the bonus-spin offer, per spin played
  OfferRate offer;
  double gameReturn = 0;               // (line wins + the computed games) / total bet
  double gameReturnWithoutOffer = 0;   // the same without the bonus-spin offer's games
  std::array<double, kWheelPlayers> gameReturnByWheelPlayer{};  // gameReturn for each WheelPlayer
  std::vector<std::string> leftOut;    // games without a figure, so not in gameReturn
  double bonusGameCoins = 0;           // mean prize of one trigger over the computed games
  // The pick-bonus player who opens the chests that held the smallest factors last time.
  double pickLastSmallest = 0;
  double gameReturnLastSmallest = 0;
  std::optional<WheelFigures> wheel;
  std::optional<DiceThrows> dice;
  std::vector<SimulatedFigure> runners;  // the race's prize on each runner, when recorded
  std::vector<GambleGuessValue> gamble;  // an optional choice after a win; not in gameReturn
  FreeCoinFigures freeCoins;
};

GameReturn ComputeGameReturn(const ThreeReelMath& math, const ExactReport& report, const BonusGameSources& sources);

// The horse race on a horse picked at random: every race hands out each place once, so each
// place is equally likely whatever the runners do.
double RaceExpectedPayout();

}  // namespace sv
