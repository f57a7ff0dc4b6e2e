/*
 * Runs the `rtp` command from its words to its exit code. Once the flags are checked, control
 * takes one of four paths: recording scene runs, a cascading machine's own report, the Markdown
 * sheet, or the exact report as text or JSON. On the last path the loaded machine and its resolved
 * settings give an ExactReport, and that report with the bonus game sources gives a GameReturn;
 * the printing and JSON functions mostly format these two. Figures go to `out`, while errors and
 * notes on games left uncounted go to `err`, so redirected output holds the figures alone.
 */
#include "math/rtp_command.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <nlohmann/json.hpp>

#include "math/cascade_rtp.h"
#include "math/exact_report.h"
#include "math/game_return.h"
#include "math/machine_loader.h"
#include "math/machine_options.h"
#include "math/machine_registry.h"
#include "math/math_sheet.h"
#include "math/memory_table_math.h"
#include "math/report_format.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

const std::vector<FlagInfo>& RtpFlags() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. An entry with a null second field is a plain switch that is only tested for presence;
  // the others take a value.
  static const std::vector<FlagInfo> flags = WithMachineFlags({
      {"json", nullptr, "print the figures as JSON"},
      {"markdown", nullptr, "print the machine's math sheet (every line count)"},
      {"spins-per-hour", "N", "play rate for the per-hour figures (default 1200)"},
      {"sheet-spins", "N", "paid spins of a cascading machine's sheet simulation (default 200000000)"},
      {"record-scene-runs", "N", "play N dice throws and N horse races through their scenes and record them"},
      {"threads", "N", "worker processes for --record-scene-runs (default: one per core)"},
      {"help", nullptr, "show this help"},
  });
  return flags;
}

// The text starts with a space so that it can follow a figure directly: with "wheel" and "dice"
// left out it reads " (not counted: wheel, dice)". With nothing left out it is empty and the
// caller's sentence closes up.
std::string LeftOutNote(const GameReturn& game) {
  if (game.leftOut.empty()) return "";
  std::string note = " (not counted: ";
  for (size_t i = 0; i < game.leftOut.size(); ++i) note += (i ? ", " : "") + game.leftOut[i];
  return note + ")";
}

// Becomes a two-element JSON array, low bound first: a mean of 100 with a half-width of 5 gives
// [95, 105]. The low bound is not clamped, so a wide interval can reach below zero.
nlohmann::json Interval(double mean, double halfWidth) { return {mean - halfWidth, mean + halfWidth}; }

// Chooses the extra figures by the game's name, so these strings must match the names in
// GameReturn's list exactly. A game without extra figures, or whose data was not loaded, falls
// through to the empty object at the end, which BonusGamesJson leaves out.
nlohmann::json GameDetail(const GameReturn& game, const std::string& name) {
  using nlohmann::json;
  if (name == "pick bonus") return {{"expectedLastSmallestChests", game.pickLastSmallest}};
  if (name == "wheel" && game.wheel) {
    const WheelFigures& w = *game.wheel;
    // These keys must stand in the order of WheelPlayer's values: the same index is cast to that
    // enum and also picks the simulated sample and the game return. Reordering the enum alone
    // would file figures under the wrong player.
    const char* players[] = {"oneTurn", "untilLargest", "bestStop"};
    json visits = json::object();
    for (int p = 0; p < kWheelPlayers; ++p) {
      const WheelVisitSample& sim = w.simulated[static_cast<size_t>(p)];
      visits[players[p]] = {{"exact", VisitValue(w.paid, static_cast<WheelPlayer>(p))},
                            {"simulated", sim.mean}, {"ci95", Interval(sim.mean, sim.ci95)}, {"visits", sim.visits},
                            {"turns", sim.turns}, {"gameReturn", game.gameReturnByWheelPlayer[static_cast<size_t>(p)]}};
    }
    // Without a paid visit countedPlayer reads "freeTurn" instead of one of the three players,
    // though paidVisits still lists all three.
    return {{"turnType", EnumNames(w.turnType)[static_cast<size_t>(w.turnType)]}, {"turnCost", w.turnCost},
            {"startCounter", w.startCounter}, {"coinSlices", w.coinSlices}, {"slices", w.slices},
            {"freeTurn", w.freeTurn}, {"paidVisit", w.paidVisit}, {"paidVisits", visits},
            {"countedPlayer", w.paidVisit ? players[static_cast<int>(w.visitPlayer)] : "freeTurn"},
            {"boundGap", w.paid.boundGap}, {"counterCap", w.paid.counterCap}};
  }
  if (name == "dice" && game.dice) {
    json sums = json::array();
    // A throw that never rested shows no sum, so it is taken out of the divisor and the
    // probabilities add up to 1: of 1000 throws with 10 never rested, each count is divided by
    // 990. If none rested, the entries are 0 rather than a division by zero.
    const double rested = static_cast<double>(game.dice->throws - game.dice->neverRested);
    for (int pips = 0; pips < kDiceSums; ++pips)
      sums.push_back({{"sum", pips}, {"probability", rested > 0 ? game.dice->sums[static_cast<size_t>(pips)] / rested : 0.0}});
    return {{"throws", game.dice->throws}, {"neverRested", game.dice->neverRested}, {"sumDistribution", sums}};
  }
  if (name == "horse race" && !game.runners.empty()) {
    json runners = json::array();
    for (size_t h = 0; h < game.runners.size(); ++h)
      runners.push_back({{"runner", h}, {"expectedPayout", game.runners[h].mean},
                         {"ci95", Interval(game.runners[h].mean, game.runners[h].ci95)}, {"races", game.runners[h].samples}});
    return {{"runners", runners}};
  }
  return json::object();
}

// A game without a computed payout still gets its entry, with expectedPayout as null, so a reader
// can tell "not computed" from a payout of 0. The ci95 and detail keys are present only when there
// is something to put in them.
nlohmann::json BonusGamesJson(const GameReturn& game) {
  nlohmann::json games = nlohmann::json::array();
  for (const BonusGameFigure& g : game.games) {
    nlohmann::json entry = {{"name", g.name}, {"share", g.share}, {"exact", g.exact},
                            {"expectedPayout", g.expectedPayout ? nlohmann::json(*g.expectedPayout) : nlohmann::json()}};
    // Relies on a half-width being set only together with a payout, since the payout is
    // dereferenced here without a test of its own.
    if (g.ci95HalfWidth) entry["ci95"] = Interval(*g.expectedPayout, *g.ci95HalfWidth);
    const nlohmann::json detail = GameDetail(game, g.name);
    if (!detail.empty()) entry["detail"] = detail;
    games.push_back(entry);
  }
  return games;
}

// The values are multiples of the stake, 1 meaning that a guess gives back on average what it
// costs, as in the gamble line of the text report.
nlohmann::json GambleJson(const GameReturn& game) {
  nlohmann::json guesses = nlohmann::json::array();
  for (const GambleGuessValue& g : game.gamble)
    guesses.push_back({{"guess", g.guess}, {"blind", g.blind}, {"colourCounting", g.colourCounting},
                       {"suitCounting", g.suitCounting}});
  return {{"optional", true}, {"valuePerGuess", guesses}};
}

nlohmann::json FreeCoinsJson(const FreeCoinFigures& f) {
  return {{"freeBonusGamesPerHour", f.freeBonusGamesPerHour}, {"freeBonusCoinsPerHour", f.freeBonusCoinsPerHour},
          {"spinsPerHour", f.spinsPerHour}, {"giftCoinsPerHour", f.giftCoinsPerHour}, {"giftsPerHour", f.giftsPerHour}};
}

// The chances in the upper block are per spin, over the played lines together, while those in the
// rule table are per line. The rule chances therefore do not add up to the hit figure when several
// lines are played.
void PrintText(std::ostream& out, const ThreeReelMath& math, const ExactReport& r) {
  const PlaySettings& s = r.settings;
  out << "machine      " << math.name << " (" << math.source << ")\n"
      << "setting      " << s.lines << " of " << math.lineNumbers.size() << " lines x "
      << Fixed(r.betPerLine, 0) << " per line = " << Fixed(r.totalBet, 0) << " per spin"
      << (s.doublePayout ? ", double payout" : "") << (s.moreBonus ? ", more bonus" : "") << "\n"
      << "line RTP     " << Percent(r.rtp, 4) << " (the same on every line)\n"
      << "hit          " << Percent(r.events.anyLinePays, 3) << " of spins pay on a line ("
      << OneIn(r.events.anyLinePays) << ")\n"
      << "bonus        " << Percent(r.events.anyLineBonus, 4) << " of spins trigger a bonus game ("
      << OneIn(r.events.anyLineBonus) << ")\n"
      << "pick bonus   " << Fixed(r.pick.expected, 2) << " coins expected per bonus (" << math.picks
      << " of " << math.bonusFactors.size() << " chests)\n"
      << "with bonus   " << Percent(r.rtpWithPickBonus, 4) << " counting a pick bonus at every trigger\n"
      << "std dev      " << Fixed(r.spinStdDev, 2) << " coins per spin (" << Fixed(r.spinStdDev / r.totalBet, 2)
      << " x the stake)\n\n"
      << "rule  pays        chance per line   frequency        return\n";
  for (const PayRule& rule : PayRules()) {
    // Rules that pay nothing are left out of this table; the JSON report lists them too.
    if (rule.pay == 0) continue;
    const double p = r.line.ruleProbability[rule.rule];
    // Shows the pay before its multiplier: a multiplied rule paying 5 at 20 coins per line prints
    // "100 x M".
    std::string pays = Fixed(rule.pay * r.betPerLine, 0) + (rule.multiplied ? " x M" : "");
    // resize pads with spaces up to the column width, but it also cuts longer text, so the width
    // must grow if a longer entry becomes possible.
    pays.resize(12, ' ');
    std::string chance = Percent(p, 4), often = OneIn(p);
    chance.resize(18, ' ');
    often.resize(17, ' ');
    // One-digit rule numbers get an extra space to line up with two-digit ones. The rule's return
    // is in coins and is divided by the bet per line to give a share of the stake: 4 coins at 20
    // per line prints 20.000%.
    out << (rule.rule < 10 ? "   " : "  ") << rule.rule << "  " << pays << chance << often
        << Percent(r.line.ruleReturn[rule.rule] / r.betPerLine, 3) << "\n";
  }
  out << "\nline pays    ";
  for (const auto& [value, p] : r.line.pays) out << Fixed(value, 0) << ": " << Percent(p, 4) << "  ";
  out << "\n";
}

// The exact flag is looked at only when there is no interval, so a simulated figure is never
// labelled exact. A payout of 7000 with a half-width of 12.5 gives "7000.00 coins +- 12.50 (95%,
// simulated)"; one with neither mark prints as a bare amount.
std::string GameFigureText(const BonusGameFigure& g) {
  if (!g.expectedPayout) return "not computed";
  std::string text = Fixed(*g.expectedPayout, 2) + " coins";
  if (g.ci95HalfWidth) text += " +- " + Fixed(*g.ci95HalfWidth, 2) + " (95%, simulated)";
  else text += g.exact ? " (exact)" : "";
  return text;
}

// The offer's chances are inverted into spacings, so 0.01 per spin reads "once per 100.00 spins";
// both chances must be above zero for this. "One in five", "every 3 hours" and "gifts of 500" are
// fixed words, not values read from `game`, and have to be edited by hand if the rules behind them
// change.
void PrintGameReturn(std::ostream& out, const GameReturn& game) {
  out << "\ngame return  " << Percent(game.gameReturn, 4) << LeftOutNote(game) << ": bonus games on "
      << Percent(game.lineBonusPerSpin, 4) << " of spins from the lines and " << Percent(game.offerBonusPerSpin, 4)
      << " from the bonus-spin offer (once per " << Fixed(1 / game.offer.perSpin, 2) << " spins played, "
      << Fixed(1 / game.offer.perPress, 2) << " presses), each game of the rotation at one in five\n"
      << "  without the offer " << Percent(game.gameReturnWithoutOffer, 4) << "; opening the chests that last held the"
      << " smallest factors " << Percent(game.gameReturnLastSmallest, 4) << " (pick bonus "
      << Fixed(game.pickLastSmallest, 2) << " coins)\n";
  for (const BonusGameFigure& g : game.games) {
    std::string name = g.name;
    name.resize(12, ' ');
    out << "  " << name << GameFigureText(g) << "\n";
  }
  // The comparison of stopping rules is printed only when the visit is paid.
  if (game.wheel && game.wheel->paidVisit) {
    const WheelFigures& w = *game.wheel;
    out << "  wheel visit  from a counter of " << w.startCounter << ": one turn " << Fixed(w.paid.oneTurn, 2)
        << ", until the largest prize " << Fixed(w.paid.untilLargest, 2) << ", best stopping rule "
        << Fixed(w.paid.bestStop, 2) << " coins (counted: " << WheelPlayerName(w.visitPlayer) << ")\n";
  }
  for (size_t h = 0; h < game.runners.size(); ++h)
    out << "  runner " << h << "     " << Fixed(game.runners[h].mean, 2) << " +- " << Fixed(game.runners[h].ci95, 2) << " coins\n";
  const FreeCoinFigures& f = game.freeCoins;
  out << "free bonus   " << Fixed(f.freeBonusCoinsPerHour, 2) << " coins per hour (a bonus game every 3 hours)\n"
      << "gift         " << Fixed(f.giftCoinsPerHour, 2) << " coins per hour at " << Fixed(f.spinsPerHour, 0)
      << " spins per hour (" << Fixed(f.giftsPerHour, 3) << " gifts of 500)\n"
      << "card gamble  a guess is worth the stake (x1.000) without counting; counting colours:";
  for (const GambleGuessValue& g : game.gamble) out << " " << Fixed(g.colourCounting, 4);
  out << "\n";
}

nlohmann::json ToJson(const ThreeReelMath& math, const ExactReport& r, const GameReturn& game, double seconds) {
  using nlohmann::json;
  const PlaySettings& s = r.settings;
  // Started as arrays explicitly, because a default json value is null: a list that stays empty is
  // then written as [].
  json rules = json::array(), pays = json::array(), symbols = json::array();
  for (const PayRule& rule : PayRules())
    rules.push_back({{"rule", rule.rule}, {"condition", rule.condition}, {"pay", rule.pay},
                     {"multiplied", rule.multiplied}, {"probability", r.line.ruleProbability[rule.rule]},
                     {"return", r.line.ruleReturn[rule.rule] / r.betPerLine}});
  for (const auto& [value, p] : r.line.pays) pays.push_back({{"win", value}, {"probability", p}});
  // The symbol list describes the machine under the chosen settings. The index is the symbol's id
  // and is shared by the frequencies, the names and the three reels' probabilities, so these must
  // keep the same order and length.
  const std::vector<int> frequencies = EffectiveFrequencies(math, s);
  std::vector<double> reelP[3];
  for (int reel = 0; reel < 3; ++reel) reelP[reel] = SymbolProbabilities(frequencies, reel);
  for (size_t id = 0; id < frequencies.size(); ++id)
    symbols.push_back({{"id", id}, {"name", math.symbolNames[id]}, {"frequency", kFrequencyNames[frequencies[id]]},
                       {"probability", {reelP[0][id], reelP[1][id], reelP[2][id]}}});
  // rtp and lineReturn carry the same number, which counts line pays alone; the returns that
  // include bonus games are rtpWithPickBonus and the gameReturn keys. The library's default object
  // sorts its keys, so moving entries here does not change the output.
  return {
      {"machine", math.name}, {"lines", s.lines}, {"lineTotal", math.lineNumbers.size()},
      {"betIndex", s.betIndex}, {"betPerLine", r.betPerLine}, {"totalBet", r.totalBet},
      {"doublePayout", s.doublePayout}, {"moreBonus", s.moreBonus},
      {"rtp", r.rtp}, {"lineReturn", r.rtp}, {"expectedLineWin", r.line.mean},
      {"hitFrequency", r.events.anyLinePays}, {"bonusProbability", r.events.anyLineBonus},
      {"lineBonusProbability", r.line.bonusProbability}, {"longSpinProbability", r.events.anyLineLongSpin},
      {"lineLongSpinProbability", r.line.longSpinProbability},
      {"pickBonus", {{"picks", math.picks}, {"expected", r.pick.expected}, {"stdDev", r.pick.stdDev},
                     {"min", r.pick.min}, {"max", r.pick.max}}},
      {"rtpWithPickBonus", r.rtpWithPickBonus}, {"gameReturn", game.gameReturn},
      {"gameReturnWithoutOffer", game.gameReturnWithoutOffer}, {"gameReturnLastSmallestChests", game.gameReturnLastSmallest},
      {"bonusGamesPerSpin", {{"lineTrigger", game.lineBonusPerSpin}, {"bonusSpinOffer", game.offerBonusPerSpin}}},
      {"bonusSpinOfferPerPress", game.offer.perPress}, {"everyLinePays", r.events.everyLinePays},
      {"bonusGames", BonusGamesJson(game)}, {"gameReturnLeavesOut", game.leftOut},
      {"cardGamble", GambleJson(game)}, {"freeCoins", FreeCoinsJson(game.freeCoins)}, {"stdDev", r.spinStdDev}, {"maxLineWin", r.line.maxPay},
      {"blankProbability", math.blankProbability}, {"bonusIconID", math.bonusIconID},
      {"symbols", symbols}, {"rules", rules}, {"payDistribution", pays}, {"seconds", seconds},
  };
}

// What the bonus games are computed from; a part that cannot be read is reported and left out.
std::optional<BonusGameSources> ReadBonusGameSources(const CommandArgs& args, const std::filesystem::path& dataDir,
                                                     std::ostream& err) {
  std::string error;
  // A malformed rate is the only case that returns nullopt, which the caller turns into exit code
  // 2. An unreadable file further down just leaves its field unset, and the report goes on without
  // that game.
  const auto spinsPerHour = args.Integer("spins-per-hour", static_cast<int64_t>(kDefaultSpinsPerHour), 1, 1000000, error);
  if (!spinsPerHour) {
    err << "starvault rtp: " << error << "\n";
    return std::nullopt;
  }
  BonusGameSources sources;
  sources.spinsPerHour = static_cast<double>(*spinsPerHour);
  const MemoryTableLoad memory = LoadMemoryTable(MemorySceneFile(dataDir));
  if (memory.table) sources.memoryPayout = MemoryExpectedPayout(*memory.table);
  else err << "starvault rtp: the memory game is not counted: " << memory.error << "\n";
  const WheelLoad wheel = LoadWheel(dataDir);
  if (wheel.figures) sources.wheel = wheel.figures;
  else err << "starvault rtp: the wheel is not counted: " << wheel.error << "\n";
  const SceneRunLoad runs = ReadSceneRuns(SceneRunFile(dataDir));
  if (runs.record) sources.sceneRuns = runs.record;
  else err << "starvault rtp: the dice are not counted (no recorded throws): " << runs.error << "\n";
  return sources;
}

// Returns 2 for a bad count or thread number, 1 when some run gave no result, and 0 otherwise.
int RecordSceneRunsCommand(const CommandArgs& args, const std::filesystem::path& dataDir, std::ostream& out,
                           std::ostream& err) {
  std::string error;
  // The fallback of 0 does not come into play, as the caller gets here only when the flag was
  // given.
  const auto count = args.Integer("record-scene-runs", 0, 1, 10000000, error);
  // hardware_concurrency may return 0 when the number of cores is unknown; the maximum keeps the
  // default at one worker or more.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const auto threads = args.Integer("threads", cores, 1, 1024, error);
  if (!count || !threads) {
    err << "starvault rtp: " << error << "\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const SceneRunRecord record = RecordSceneRuns(dataDir, *count, static_cast<int>(*threads));
  const std::filesystem::path file = SceneRunFile(dataDir);
  WriteSceneRuns(file, record);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const SimulatedFigure dice = DicePayout(record.dice);
  out << "recorded " << *count << " dice throws and " << *count << " races in " << Fixed(seconds, 1) << " s to "
      << file.string() << "\ndice         " << Fixed(dice.mean, 2) << " +- " << Fixed(dice.ci95, 2) << " coins ("
      << record.dice.neverRested << " throws never rested, " << record.horseRace.unfinished << " races unfinished)\n";
  // The file has been written by now in either case; the code tells a calling script whether the
  // recording is complete. One unfinished race among thousands is enough for a 1.
  return record.dice.neverRested == 0 && record.horseRace.unfinished == 0 ? 0 : 1;
}

}  // namespace

int RunRtpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<FlagInfo>& flags = RtpFlags();
  const std::string usage =
      "starvault rtp [--machine NAME] [--lines N] [--bet I] [--json | --markdown] | --record-scene-runs N";
  std::string error;
  const std::optional<CommandArgs> parsed = CommandArgs::Parse(args, flags, error);
  MachineOptions options;
  // Help is answered before the option checks, so it also works next to flags that exclude each
  // other, provided the words themselves could be parsed.
  if (parsed && parsed->Has("help")) {
    PrintUsage(out, usage, flags);
    return 0;
  }
  if (parsed && parsed->Has("json") && parsed->Has("markdown")) error = "--json and --markdown exclude each other";
  // Runs only while `error` is empty, so the first problem found is the one reported.
  if (parsed && error.empty()) error = ReadMachineOptions(*parsed, options);
  if (!parsed || !error.empty()) {
    err << "starvault rtp: " << error << " (see starvault rtp --help)\n";
    return 2;
  }
  // Recording needs only the data directory, so it branches off before a machine is looked up or
  // loaded.
  if (parsed->Has("record-scene-runs")) return RecordSceneRunsCommand(*parsed, options.dataDir, out, err);
  // A name missing from the registry is not refused here: it goes on to the three-reel loader,
  // whose error then ends the command with 1.
  const MachineEntry* entry = FindMachine(options.machine);
  if (entry && entry->cascades) return RunCascadeRtp(options, *parsed, out, err);
  const MachineLoad load = LoadThreeReelMath(MachineFile(options.dataDir, options.machine), options.machine);
  if (!load.math) {
    err << "starvault rtp: " << load.error << "\n";
    return 1;
  }
  // Everything below must use this copy, checked against the loaded machine, and not
  // options.settings.
  PlaySettings settings = options.settings;
  error = ResolveSettings(*load.math, settings);
  if (!error.empty()) {
    err << "starvault rtp: " << error << "\n";
    return 1;
  }
  // The clock starts after the machine is loaded, so the reported time covers reading the bonus
  // game files and computing, but neither loading the machine nor printing.
  const auto start = std::chrono::steady_clock::now();
  const std::optional<BonusGameSources> sources = ReadBonusGameSources(*parsed, options.dataDir, err);
  if (!sources) return 2;
  // Returns before the report for the single setting is computed, as the sheet does not take one.
  if (parsed->Has("markdown")) {
    WriteMathSheet(out, *load.math, settings, &*sources);
    return 0;
  }
  const ExactReport report = ComputeExactReport(*load.math, settings);
  // Needs the finished report as input, so the order of these two calls is fixed.
  const GameReturn game = ComputeGameReturn(*load.math, report, *sources);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The JSON carries the elapsed seconds as a field, so two equal runs can differ there. In the
  // text form the time goes to `err`, which keeps the text itself comparable between runs.
  if (parsed->Has("json")) {
    out << ToJson(*load.math, report, game, seconds).dump(2) << "\n";
  } else {
    PrintText(out, *load.math, report);
    PrintGameReturn(out, game);
    err << "computed in " << Fixed(seconds * 1000, 2) << " ms\n";
  }
  return 0;
}

}  // namespace sv
