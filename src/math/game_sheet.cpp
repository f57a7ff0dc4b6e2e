#include "math/game_sheet.h"

#include "math/report_format.h"

namespace sv {
namespace {

GameReturn ReturnAt(const ThreeReelMath& math, PlaySettings s, const BonusGameSources& sources) {
  return ComputeGameReturn(math, ComputeExactReport(math, s), sources);
}

void WriteReturnByBet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& base,
                      const BonusGameSources& sources) {
  out << "## The game's return by bet and lines\n\n"
      << "Line wins plus the bonus games, over the stake. A bonus game starts on three bonus symbols"
      << " on an active line and, once 30 spins have been asked for since it was last taken, from"
      << " the bonus-spin offer (the machine takes no other press until the player takes it): one"
      << " game per 30 spins. Each game of the rotation takes one start in five. Only the pick"
      << " bonus scales with the bet; the other games pay a fixed number of coins, so the return"
      << " falls as the stake grows.\n\n| Lines |";
  for (int bet = 0; bet < math.maxBet; ++bet) {
    PlaySettings s = base;
    s.betIndex = bet;
    out << " Bet " << bet << " (" << Fixed(BetPerLine(math, s), 0) << "/line) |";
  }
  out << " Without the offer, bet 0 |\n|---:|";
  for (int bet = 0; bet <= math.maxBet; ++bet) out << "---:|";
  out << "\n";
  for (int lines = 1; lines <= static_cast<int>(math.lineNumbers.size()); ++lines) {
    out << "| " << lines << " |";
    PlaySettings s = base;
    s.lines = lines;
    for (int bet = 0; bet < math.maxBet; ++bet) {
      s.betIndex = bet;
      out << " " << Percent(ReturnAt(math, s, sources).gameReturn) << " |";
    }
    s.betIndex = 0;
    out << " " << Percent(ReturnAt(math, s, sources).gameReturnWithoutOffer) << " |\n";
  }
  out << "\n";
}

std::string HowKnown(const BonusGameFigure& g) {
  if (!g.expectedPayout) return "not computed";
  if (g.ci95HalfWidth) return "simulated, 95% interval +- " + Fixed(*g.ci95HalfWidth, 2);
  return g.exact ? "exact" : "";
}

void WriteGames(std::ostream& out, const GameReturn& game) {
  out << "## Bonus games (all lines, at the bet of this sheet)\n\n"
      << "| Game | Share | Expected prize (coins) | How it is known |\n|---|---:|---:|---|\n";
  for (const BonusGameFigure& g : game.games)
    out << "| " << g.name << " | " << Percent(g.share, 0) << " | "
        << (g.expectedPayout ? Fixed(*g.expectedPayout, 2) : "-") << " | " << HowKnown(g) << " |\n";
  out << "\n- Pick bonus: a player who opens the chests that held the smallest factors at the last"
      << " bonus gets " << Fixed(game.pickLastSmallest, 2) << " coins: the shuffle is a random cyclic"
      << " arrangement, so every factor leaves its chest and such a chest holds one of the larger"
      << " factors more often. The game's return with that player: " << Percent(game.gameReturnLastSmallest) << ".\n";
  if (game.wheel) {
    const WheelFigures& w = *game.wheel;
    out << "- Wheel: " << w.coinSlices << " of " << w.slices << " slices pay coins; a turn stops on each"
        << " slice equally often. A free turn is worth " << Fixed(w.freeTurn, 2) << " coins. Only the last"
        << " coin prize of a visit reaches the balance; a paid turn's price (" << w.turnCost << ") comes off"
        << " the wheel's own counter, and a turn that stops on a slice without coins hands the balance"
        << " nothing, so a paid turn is worth " << Fixed(w.paidTurn, 2) << " too. The wheel offers " << EnumNames(w.turnType)[static_cast<size_t>(w.turnType)]
        << " turns: a free turn comes 30 minutes after the last one, so a visit is counted as one paid"
        << " turn. A player who keeps paying (from the wheel's own counter) until a turn stops on coins"
        << " gets the mean coin slice, " << Fixed(w.paidUntilCoins, 2) << ".\n";
  }
  out << "- Memory: every picture is equally likely to be the first to reach three, so the prize is"
      << " the mean of the pictures' values.\n"
      << "- Horse race: 1000 coins times 10, 5, 2 for places 1 to 3 and 1 for the rest. Every race hands"
      << " out each place once, so a horse picked at random is placed evenly: "
      << Fixed(RaceExpectedPayout(), 2) << " coins exactly.";
  if (!game.runners.empty()) {
    out << " Raced through the scene, each runner's prize:";
    for (size_t h = 0; h < game.runners.size(); ++h)
      out << (h ? "," : "") << " " << h << ": " << Fixed(game.runners[h].mean, 0) << " +- " << Fixed(game.runners[h].ci95, 0);
    out << " (" << game.runners[0].samples << " races).";
  }
  out << "\n\n";
}

void WriteDice(std::ostream& out, const GameReturn& game) {
  if (!game.dice) return;
  const DiceThrows& d = *game.dice;
  const double rested = static_cast<double>(d.throws - d.neverRested);
  out << "## Dice\n\n" << d.throws << " seeded throws of the real dice scene (`starvault rtp"
      << " --record-scene-runs N`, recorded in `data/math/scene_runs.json`); 1000 coins per pip. A die"
      << " that rests on an edge reads 0.\n\n| Sum | Chance |\n|---:|---:|\n";
  for (int pips = 0; pips < kDiceSums; ++pips)
    if (d.sums[static_cast<size_t>(pips)] > 0) out << "| " << pips << " | " << Percent(d.sums[static_cast<size_t>(pips)] / rested, 3) << " |\n";
  out << "\n";
}

void WriteExtras(std::ostream& out, const GameReturn& game) {
  const FreeCoinFigures& f = game.freeCoins;
  out << "## Card gamble, free bonus and gift\n\n"
      << "- Card gamble (a choice after a win, not in the return): a right colour doubles the stake and"
      << " a right suit quadruples it. A guess is worth exactly the stake to a player who does not"
      << " count the cards. The deck is not reshuffled within a visit, so a player who guesses the"
      << " colour with the most cards left gets, at guesses 1 to " << game.gamble.size() << ":";
  for (const GambleGuessValue& g : game.gamble) out << " " << Fixed(g.colourCounting, 4);
  out << " x the stake; guessing the suit that way:";
  for (const GambleGuessValue& g : game.gamble) out << " " << Fixed(g.suitCounting, 4);
  out << ".\n- Free bonus: a bonus game of the rotation every three hours, "
      << Fixed(f.freeBonusCoinsPerHour, 2) << " coins per hour.\n"
      << "- Out-of-money gift: 500 coins whenever a spin is asked for below 10 coins. A player who plays"
      << " on gifts gets back what the game takes; at " << Fixed(f.spinsPerHour, 0) << " spins per hour"
      << " that is " << Fixed(f.giftCoinsPerHour, 2) << " coins per hour here (none where the game"
      << " returns more than the stake).\n";
}

}  // namespace

void WriteGameSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                    const BonusGameSources& sources) {
  WriteReturnByBet(out, math, settings, sources);
  PlaySettings all = settings;
  all.lines = static_cast<int>(math.lineNumbers.size());
  const GameReturn game = ReturnAt(math, all, sources);
  WriteGames(out, game);
  WriteDice(out, game);
  WriteExtras(out, game);
}

}  // namespace sv
