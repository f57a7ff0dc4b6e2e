#include "math/game_sheet.h"

#include "math/report_format.h"

namespace sv {
namespace {

GameReturn ReturnAt(const ThreeReelMath& math, PlaySettings s, const BonusGameSources& sources) {
  return ComputeGameReturn(math, ComputeExactReport(math, s), sources);
}

std::string Coins(double coins) { return Fixed(coins, 2); }

void WriteReturnTable(std::ostream& out, const ThreeReelMath& math, const PlaySettings& base,
                      const BonusGameSources& sources) {
  out << "| Lines |";
  for (int bet = 0; bet < math.maxBet; ++bet) {
    PlaySettings s = base;
    s.betIndex = bet;
    const std::string perLine = Fixed(BetPerLine(math, s), 0);
    out << " Bet " << bet << " (" << perLine << "/line) | Bet " << bet << " without the offer |";
  }
  out << "\n|---:|";
  for (int bet = 0; bet < math.maxBet; ++bet) out << "---:|---:|";
  out << "\n";
  for (int lines = 1; lines <= static_cast<int>(math.lineNumbers.size()); ++lines) {
    out << "| " << lines << " |";
    PlaySettings s = base;
    s.lines = lines;
    for (int bet = 0; bet < math.maxBet; ++bet) {
      s.betIndex = bet;
      const GameReturn game = ReturnAt(math, s, sources);
      out << " " << Percent(game.gameReturn) << " | " << Percent(game.gameReturnWithoutOffer) << " |";
    }
    out << "\n";
  }
  out << "\n";
}

void WritePlayer(std::ostream& out, const OfferCounters& counters, const GameReturn& below, const GameReturn& all) {
  out << "Every figure is for this player:\n\n"
      << "- Takes the bonus-spin offer whenever it shows (the machine takes no other press until he"
      << " does); \"without the offer\" counts only the games started by three bonus symbols on a line.\n";
  if (counters.doubleWinEvery > 0)
    out << "- Declines the double payout. Every " << counters.doubleWinEvery << "th press of Spin shows that"
        << " offer instead of a spin and still counts towards the bonus-spin offer, so the bonus-spin offer"
        << " comes once per " << Fixed(1 / below.offer.perPress, 3) << " presses but once per "
        << Fixed(1 / below.offer.perSpin, 3) << " spins played (" << Fixed(1 / all.offer.perSpin, 3)
        << " at all lines, where a spin that pays on every line does not show it). The return counts it"
        << " per spin played.\n";
  out << "- Opens the pick bonus's chests at random.\n";
  if (all.wheel) {
    const WheelFigures& w = *all.wheel;
    if (w.paidVisit)
      out << "- Turns the fortune wheel by " << WheelPlayerName(w.visitPlayer) << " from its counter of "
          << w.startCounter << ": a visit is worth " << Coins(w.visit) << " coins (one turn " << Coins(w.paid.oneTurn)
          << "; see the wheel below).\n";
    else
      out << "- Takes the fortune wheel's one free turn: " << Coins(w.visit) << " coins a visit.\n";
  }
  out << "- Backs a horse at random in the race and throws the dice as the scene throws them.\n"
      << "- Leaves the card gamble, the free bonus and the gift out (their figures are below).\n\n";
}

}  // namespace

void WriteGameReturnOpening(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                            const BonusGameSources& sources) {
  PlaySettings one = settings, all = settings;
  one.lines = 1;
  all.lines = static_cast<int>(math.lineNumbers.size());
  const GameReturn below = ReturnAt(math, one, sources), atAll = ReturnAt(math, all, sources);
  out << "## The game's return\n\n"
      << "Starvault is a social-casino game whose bonuses are generous by design. The mini-games' fixed"
      << " coin prizes, the rotation of bonus games and the bonus-spin offer are the game's rules, and"
      << " nothing is tuned to a whole-game figure. The symbol frequencies are tuned to the line game's"
      << " return, " << Percent(ComputeExactReport(math, all).rtp) << " at every line count; the"
      << " whole-game return per bet below is a consequence of the rules.\n\n"
      << "Line wins plus the bonus games, over the stake. A bonus game starts on three bonus symbols on"
      << " an active line and from the bonus-spin offer; each game of the rotation takes one start in five."
      << " Only the pick bonus scales with the bet; the other games pay a fixed number of coins, so the"
      << " return falls as the stake grows.\n\n";
  WriteReturnTable(out, math, settings, sources);
  WritePlayer(out, sources.offerCounters, below, atAll);
}

namespace {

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
  if (game.wheel) out << "- Wheel: how a visit is worth " << Fixed(game.wheel->visit, 2) << " coins is in the next section.\n";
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

std::string StopRuleText(const WheelVisitFigures& paid, int32_t turnCost) {
  std::string text;
  for (const WheelStopRule& rule : paid.bestRule) {
    std::string part;
    if (rule.neverTurns) part = "holding " + std::to_string(rule.held) + " it collects";
    else if (!rule.threshold) part = "holding " + std::to_string(rule.held) + " it turns on some counters and not on others";
    else if (rule.fromCounter > turnCost)
      part = "holding " + std::to_string(rule.held) + " it turns again only while the counter holds " +
             std::to_string(rule.fromCounter) + " or more";
    if (!part.empty()) text += (text.empty() ? "" : "; ") + part;
  }
  return text.empty() ? "it turns whenever the counter can pay" : "it turns whenever the counter can pay, except: " + text;
}

void WriteWheel(std::ostream& out, const GameReturn& game) {
  if (!game.wheel) return;
  const WheelFigures& w = *game.wheel;
  out << "## Fortune wheel\n\n"
      << w.coinSlices << " of " << w.slices << " slices pay coins; a turn stops on each slice equally often, so"
      << " one turn is worth " << Coins(w.freeTurn) << " coins. A visit starts with the wheel's own counter, "
      << w.startCounter << " coins (a first run's; the counter is stored only when the app is paused on the"
      << " wheel). A paid turn's price, " << w.turnCost << ", comes off the counter; a coin prize is added to"
      << " the counter and replaces the prize the player collects, and any other slice changes neither. Only"
      << " the last coin prize of a visit reaches the balance, so another turn can lower what the player"
      << " holds. The wheel offers " << EnumNames(w.turnType)[static_cast<size_t>(w.turnType)] << " turns";
  if (!w.paidVisit) {
    out << ": one free turn a visit, " << Coins(w.visit) << " coins.\n\n";
    return;
  }
  out << "; a free turn comes 30 minutes after the last one, so a visit is paid turns from the"
      << " counter.\n\n| Player | A visit (coins, exact) | Simulated | Turns a visit |\n|---|---:|---:|---:|\n";
  for (int p = 0; p < kWheelPlayers; ++p) {
    const WheelPlayer player = static_cast<WheelPlayer>(p);
    const WheelVisitSample& sim = w.simulated[static_cast<size_t>(p)];
    out << "| " << WheelPlayerName(static_cast<WheelPlayer>(p)) << (player == w.visitPlayer ? " (counted in the game's return)" : "") << " | "
        << Coins(VisitValue(w.paid, player)) << " | " << Coins(sim.mean) << " +- " << Coins(sim.ci95) << " | "
        << Fixed(sim.turns, 2) << " |\n";
  }
  out << "\nThe exact figures come from dynamic programming over the counter and the prize held, up to a"
      << " counter of " << w.paid.counterCap << " coins; bounded from below and above beyond it, the two"
      << " bounds of a visit differ by less than " << (w.paid.boundGap < 1e-6 ? "a millionth of a coin" : Fixed(w.paid.boundGap, 6) + " coins")
      << ". The simulation plays " << w.simulated[0].visits << " seeded visits per player (95% intervals)."
      << " The best stopping rule: " << StopRuleText(w.paid, w.turnCost) << ". The game's return with the"
      << " other players, at all lines and this bet:";
  for (int p = 0; p < kWheelPlayers; ++p)
    out << (p ? "," : "") << " " << WheelPlayerName(static_cast<WheelPlayer>(p)) << " " << Percent(game.gameReturnByWheelPlayer[static_cast<size_t>(p)]);
  out << ".\n\n";
}

void WriteDice(std::ostream& out, const GameReturn& game) {
  if (!game.dice) return;
  const DiceThrows& d = *game.dice;
  const double rested = static_cast<double>(d.throws - d.neverRested);
  out << "## Dice\n\n" << d.throws << " seeded throws of the real dice scene (`starvault rtp"
      << " --record-scene-runs N`, recorded in `data/math/scene_runs.json`); 1000 coins per pip. A die"
      << " that comes to rest on an edge is nudged until a side is up.\n\n| Sum | Chance |\n|---:|---:|\n";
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
  PlaySettings all = settings;
  all.lines = static_cast<int>(math.lineNumbers.size());
  const GameReturn game = ReturnAt(math, all, sources);
  WriteGames(out, game);
  WriteWheel(out, game);
  WriteDice(out, game);
  WriteExtras(out, game);
}

}  // namespace sv
