#include "math/game_return.h"

#include <string_view>

#include "minigames/horserace/race_rules.h"
#include "profile/bonus_games.h"

namespace sv {
namespace {

constexpr int kGambleGuessesShown = 6;

BonusGameFigure Figure(const char* name, std::optional<double> payout, bool exact,
                       std::optional<double> ci95 = std::nullopt) {
  return {name, 1.0 / kBonusGameCount, payout, exact && payout.has_value(), ci95};
}

BonusGameFigure DiceFigure(const BonusGameSources& sources) {
  if (!sources.sceneRuns) return Figure("dice", std::nullopt, false);
  const SimulatedFigure dice = DicePayout(sources.sceneRuns->dice);
  return Figure("dice", dice.mean, false, dice.ci95);
}

// The figure of one game of the rotation; a game this file does not know gets none.
BonusGameFigure GameFigure(const BonusGame& game, const ExactReport& report, const BonusGameSources& sources) {
  const std::string_view name = game.name;
  if (name == "pick bonus") return Figure(game.name, report.pick.expected, true);
  if (name == "wheel") return Figure(game.name, sources.wheel ? std::optional(sources.wheel->visit) : std::nullopt, true);
  if (name == "memory") return Figure(game.name, sources.memoryPayout, true);
  if (name == "dice") return DiceFigure(sources);
  if (name == "horse race") return Figure(game.name, RaceExpectedPayout(), true);
  return Figure(game.name, std::nullopt, false);
}

// The pick bonus is counted at `pickPayout` (the player's way of choosing changes it).
double TriggerCoins(const std::vector<BonusGameFigure>& games, double pickPayout) {
  double coins = 0;
  for (size_t i = 0; i < games.size(); ++i) {
    const bool pick = kBonusGames[i].scene == nullptr;
    if (games[i].expectedPayout) coins += games[i].share * (pick ? pickPayout : *games[i].expectedPayout);
  }
  return coins;
}

}  // namespace

double RaceExpectedPayout() {
  double multipliers = 0;
  for (int place = 1; place <= kRunners; ++place) multipliers += PlaceMultiplier(place, false);
  return kRaceStake * multipliers / kRunners;
}

GameReturn ComputeGameReturn(const ThreeReelMath& math, const ExactReport& report, const BonusGameSources& sources) {
  GameReturn out;
  for (const BonusGame& game : kBonusGames) out.games.push_back(GameFigure(game, report, sources));
  for (const BonusGameFigure& game : out.games)
    if (!game.expectedPayout) out.leftOut.push_back(game.name);
  out.pickLastSmallest = ShuffleAwarePickExpected(math.bonusFactors, math.picks, report.betPerLine);
  out.bonusGameCoins = TriggerCoins(out.games, report.pick.expected);
  out.lineBonusPerSpin = report.events.anyLineBonus;
  // Lines that are not played win nothing, so below all lines every due spin shows the offer.
  const bool allLines = report.settings.lines >= static_cast<int>(math.lineNumbers.size());
  out.offer = ComputeOfferRate(sources.offerCounters, allLines ? 1 - report.events.everyLinePays : 1);
  out.offerBonusPerSpin = out.offer.perSpin;
  const double perSpin = (out.lineBonusPerSpin + out.offerBonusPerSpin) / report.totalBet;
  out.gameReturn = report.rtp + perSpin * out.bonusGameCoins;
  out.gameReturnWithoutOffer = report.rtp + out.lineBonusPerSpin / report.totalBet * out.bonusGameCoins;
  out.gameReturnLastSmallest = report.rtp + perSpin * TriggerCoins(out.games, out.pickLastSmallest);
  out.gameReturnByWheelPlayer.fill(out.gameReturn);
  for (const BonusGameFigure& game : out.games)
    if (game.name == "wheel" && game.expectedPayout && sources.wheel->paidVisit)
      for (int p = 0; p < kWheelPlayers; ++p) {
        const double visit = VisitValue(sources.wheel->paid, static_cast<WheelPlayer>(p));
        out.gameReturnByWheelPlayer[static_cast<size_t>(p)] += perSpin * game.share * (visit - *game.expectedPayout);
      }
  out.wheel = sources.wheel;
  if (sources.sceneRuns) {
    out.dice = sources.sceneRuns->dice;
    for (int h = 0; h < kRunners; ++h) out.runners.push_back(RacePayout(sources.sceneRuns->horseRace, h));
  }
  out.gamble = ComputeGambleValues(kGambleGuessesShown);
  out.freeCoins = ComputeFreeCoins(out.bonusGameCoins, out.gameReturn, report.totalBet, sources.spinsPerHour);
  return out;
}

}  // namespace sv
