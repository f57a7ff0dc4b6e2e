/*
 * Runs the exact calculation for one machine and prints it in the form asked for. RunRtpCommand
 * parses the words, hands a cascading machine to its own command, and otherwise loads the machine,
 * resolves the settings and writes the math sheet or computes the report. For text and JSON the
 * report is joined with the memory game's expected prize into a game return, which PrintText and
 * ToJson then format. Results go to `out`, complaints and the text form's timing to `err`.
 */
#include "math/rtp_command.h"

#include <chrono>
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

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<FlagInfo>& RtpFlags() {
  static const std::vector<FlagInfo> flags = WithMachineFlags({
      {"json", nullptr, "print the figures as JSON"},
      {"markdown", nullptr, "print the machine's math sheet (every line count)"},
      {"help", nullptr, "show this help"},
  });
  return flags;
}

// Gives an empty text when nothing is left out, so the caller can append it unconditionally. Two
// names A and B give " (not counted: A, B)".
std::string LeftOutNote(const GameReturn& game) {
  if (game.leftOut.empty()) return "";
  std::string note = " (not counted: ";
  for (size_t i = 0; i < game.leftOut.size(); ++i) note += (i ? ", " : "") + game.leftOut[i];
  return note + ")";
}

// A game without an expected payout still gets an entry, with null in its place, so a reader can
// tell unknown from 0.
nlohmann::json BonusGamesJson(const GameReturn& game) {
  nlohmann::json games = nlohmann::json::array();
  for (const BonusGameFigure& g : game.games) {
    nlohmann::json entry = {{"name", g.name}, {"share", g.share}, {"exact", g.exact},
                            {"expectedPayout", g.expectedPayout ? nlohmann::json(*g.expectedPayout) : nlohmann::json()}};
    // The interval is centred on the payout, so a game that sets a half width must set the payout
    // too. A payout of 50 with half width 2 gives [48, 52].
    if (g.ci95HalfWidth) entry["ci95"] = {*g.expectedPayout - *g.ci95HalfWidth, *g.expectedPayout + *g.ci95HalfWidth};
    games.push_back(entry);
  }
  return games;
}

// Expects `r` and `game` to come from the same machine and settings, as nothing here recomputes or
// checks them. The column widths below must match the header line that ends this first block.
void PrintText(std::ostream& out, const ThreeReelMath& math, const ExactReport& r, const GameReturn& game) {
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
      << "game return  " << Percent(game.gameReturn, 4) << " with each game of the rotation at one trigger in five"
      << LeftOutNote(game) << "\n"
      << "std dev      " << Fixed(r.spinStdDev, 2) << " coins per spin (" << Fixed(r.spinStdDev / r.totalBet, 2)
      << " x the stake)\n\n"
      << "rule  pays        chance per line   frequency        return\n";
  for (const PayRule& rule : PayRules()) {
    // Rules that pay nothing are left out of the text table; the JSON lists them as well.
    if (rule.pay == 0) continue;
    const double p = r.line.ruleProbability[rule.rule];
    std::string pays = Fixed(rule.pay * r.betPerLine, 0) + (rule.multiplied ? " x M" : "");
    // Resizing pads with blanks up to the column width, and would cut a longer text.
    pays.resize(12, ' ');
    std::string chance = Percent(p, 4), often = OneIn(p);
    chance.resize(18, ' ');
    often.resize(17, ' ');
    // One blank more before a single-digit rule number keeps the numbers right-aligned. The rule's
    // return is divided by the bet per line to become a share of the line's stake: 0.5 at 5 per
    // line prints as 10.000%.
    out << (rule.rule < 10 ? "   " : "  ") << rule.rule << "  " << pays << chance << often
        << Percent(r.line.ruleReturn[rule.rule] / r.betPerLine, 3) << "\n";
  }
  out << "\nline pays    ";
  for (const auto& [value, p] : r.line.pays) out << Fixed(value, 0) << ": " << Percent(p, 4) << "  ";
  out << "\n";
}

// Amounts and probabilities go out unrounded, unlike in PrintText, with probabilities as fractions
// of 1. `seconds` is the one value passed in that differs between runs with equal options.
nlohmann::json ToJson(const ThreeReelMath& math, const ExactReport& r, const GameReturn& game, double seconds) {
  using nlohmann::json;
  const PlaySettings& s = r.settings;
  json rules = json::array(), pays = json::array(), symbols = json::array();
  for (const PayRule& rule : PayRules())
    rules.push_back({{"rule", rule.rule}, {"condition", rule.condition}, {"pay", rule.pay},
                     {"multiplied", rule.multiplied}, {"probability", r.line.ruleProbability[rule.rule]},
                     {"return", r.line.ruleReturn[rule.rule] / r.betPerLine}});
  for (const auto& [value, p] : r.line.pays) pays.push_back({{"win", value}, {"probability", p}});
  // Names and probabilities below both come from these frequencies under the current settings, so
  // the two cannot disagree. The vector is indexed by symbol id, and math.symbolNames needs an
  // entry for each id in it.
  const std::vector<int> frequencies = EffectiveFrequencies(math, s);
  std::vector<double> reelP[3];
  for (int reel = 0; reel < 3; ++reel) reelP[reel] = SymbolProbabilities(frequencies, reel);
  for (size_t id = 0; id < frequencies.size(); ++id)
    symbols.push_back({{"id", id}, {"name", math.symbolNames[id]}, {"frequency", kFrequencyNames[frequencies[id]]},
                       {"probability", {reelP[0][id], reelP[1][id], reelP[2][id]}}});
  // The nested braces become a JSON object because each element is a pair that starts with a
  // string. "rtp" and "lineReturn" carry the same number under two keys.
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
      {"bonusGames", BonusGamesJson(game)}, {"gameReturnLeavesOut", game.leftOut}, {"stdDev", r.spinStdDev}, {"maxLineWin", r.line.maxPay},
      {"blankProbability", math.blankProbability}, {"bonusIconID", math.bonusIconID},
      {"symbols", symbols}, {"rules", rules}, {"payDistribution", pays}, {"seconds", seconds},
  };
}

}  // namespace

// The order of the checks decides the exit code: command line errors return 2 before any machine
// is loaded, and load or setting errors return 1 before anything is written to `out`.
int RunRtpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<FlagInfo>& flags = RtpFlags();
  const std::string usage = "starvault rtp [--machine NAME] [--lines N] [--bet I] [--json | --markdown]";
  std::string error;
  const std::optional<CommandArgs> parsed = CommandArgs::Parse(args, flags, error);
  MachineOptions options;
  // Help is tested before the option values are read, so it is shown even beside a bad value, as
  // long as the words themselves parse.
  if (parsed && parsed->Has("help")) {
    PrintUsage(out, usage, flags);
    return 0;
  }
  if (parsed && parsed->Has("json") && parsed->Has("markdown")) error = "--json and --markdown exclude each other";
  // Runs only while no error stands, so the first message found is the one printed.
  if (parsed && error.empty()) error = ReadMachineOptions(*parsed, options);
  if (!parsed || !error.empty()) {
    err << "starvault rtp: " << error << " (see starvault rtp --help)\n";
    return 2;
  }
  const MachineEntry* entry = FindMachine(options.machine);
  // A null entry is not refused here: the name goes on to the loader, whose own message is printed
  // if it fails.
  if (entry && entry->cascades) return RunCascadeRtp(options, *parsed, out, err);
  const MachineLoad load = LoadThreeReelMath(MachineFile(options.dataDir, options.machine), options.machine);
  if (!load.math) {
    err << "starvault rtp: " << load.error << "\n";
    return 1;
  }
  // A copy, since resolving may adjust the settings to the loaded machine; from here on this copy
  // is used, not the one in `options`.
  PlaySettings settings = options.settings;
  error = ResolveSettings(*load.math, settings);
  if (!error.empty()) {
    err << "starvault rtp: " << error << "\n";
    return 1;
  }
  // Leaves before the memory scene is read, so the sheet neither counts the memory game nor warns
  // about it.
  if (parsed->Has("markdown")) {
    WriteMathSheet(out, *load.math, settings);
    return 0;
  }
  // The measured time covers the report, reading the memory scene and the game return, but not
  // loading the machine.
  const auto start = std::chrono::steady_clock::now();
  const ExactReport report = ComputeExactReport(*load.math, settings);
  const MemoryTableLoad memory = LoadMemoryTable(MemorySceneFile(options.dataDir));
  // A missing memory table is not fatal: the warning goes to `err`, the prize is passed on as
  // unknown rather than 0, and the command still returns 0.
  if (!memory.table) err << "starvault rtp: the memory game is not counted: " << memory.error << "\n";
  const GameReturn game =
      ComputeGameReturn(report, memory.table ? std::optional(MemoryExpectedPayout(*memory.table)) : std::nullopt);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (parsed->Has("json")) {
    out << ToJson(*load.math, report, game, seconds).dump(2) << "\n";
  } else {
    PrintText(out, *load.math, report, game);
    // The timing goes to `err` so that the text on `out` is the same for the same machine and
    // options.
    err << "computed in " << Fixed(seconds * 1000, 2) << " ms\n";
  }
  return 0;
}

}  // namespace sv
