/*
 * Writes a machine's math sheet as Markdown, section by section, to a stream. WriteMathSheet
 * computes one exact report for all lines and hands it to the sections that need only per-line or
 * pick-bonus figures; the return table and the boosts compute reports of their own, because they
 * vary the settings. The sections run in a fixed order, and each ends its text so that the next
 * heading starts cleanly. Much of the prose is literal text, so a change in the game's rules needs
 * a matching change here.
 */
#include "math/math_sheet.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "math/exact_report.h"
#include "math/game_sheet.h"
#include "math/report_format.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

// Raises only the first byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char may hold.
std::string Title(const std::string& name) {
  std::string t = name;
  if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return t;
}

// Whole values print without decimals and others with two, so 2 and 2.5 give "2, 2.50".
std::string Join(const std::vector<float>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + Fixed(values[i], values[i] == std::floor(values[i]) ? 0 : 2);
  return s;
}

// The header names the bet and the double-payout boost but no line count, as the sheet covers them
// all.
void WriteHeader(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings) {
  out << "# " << Title(math.name) << " math sheet\n\n"
      << "Generated from `data/machines/" << math.name << ".json` by `scripts/make-math-sheet.sh`"
      << " (`starvault rtp --machine " << math.name << " --markdown`); change the data, then"
      << " regenerate. The line game's figures are exact, computed from the symbol frequencies, not"
      << " simulated; the bonus games say how each is known."
      << " Coins are for bet index " << settings.betIndex << " ("
      << Fixed(BetPerLine(math, settings), 0) << (BetPerLine(math, settings) == 1 ? " coin" : " coins")
      << " per line)"
      << (settings.doublePayout ? " with the double-payout boost" : "") << ".\n\n";
}

void WriteSymbols(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings) {
  // These are the frequencies in play, boosts included, so the table can differ from the data file
  // when a boost is on.
  const std::vector<int> frequencies = EffectiveFrequencies(math, settings);
  std::vector<double> p[3];
  for (int r = 0; r < 3; ++r) p[r] = SymbolProbabilities(frequencies, r);
  out << "## Symbols\n\n"
      << "Each visible cell is an independent draw of its reel. A drawn candidate (any symbol but"
      << " the last) is kept with chance 1 / (frequency + 1); the x3, x4 and x5 wilds appear only on"
      << " the middle reel. Chances are per cell of a reel that did not stop blank.\n\n"
      << "| ID | Symbol | Type | Frequency | Left reel | Middle reel | Right reel |\n"
      << "|---:|---|---|---|---:|---:|---:|\n";
  // The id indexes the names, the types and each reel's chances alike, so all must hold an item
  // for every frequency. The type and frequency numbers in turn index the name tables.
  for (size_t id = 0; id < frequencies.size(); ++id) {
    out << "| " << id << " | " << math.symbolNames[id] << " | " << kIconTypeNames[math.iconTypes[id]]
        << (math.hasBonusSymbol && static_cast<int>(id) == math.bonusIconID ? " (bonus symbol)" : "")
        << " | " << kFrequencyNames[frequencies[id]];
    for (int r = 0; r < 3; ++r) out << " | " << Percent(p[r][id]);
    out << " |\n";
  }
  // The newline in front closes the table: without a blank line Markdown would take the sentence
  // as one more row.
  out << "\nEach reel stops blank (showing the gaps between symbols) with chance "
      << Percent(math.blankProbability, 4) << ", independently of the other reels.\n\n";
}

void WriteLines(std::ostream& out, const ThreeReelMath& math) {
  out << "## Paylines\n\n| Line | Left reel | Middle reel | Right reel |\n|---:|---|---|---|\n";
  for (size_t a = 0; a < math.lineNumbers.size(); ++a) {
    // Lines are stored from 0 and numbered from 1 for the reader.
    out << "| " << a + 1;
    for (int r = 0; r < 3; ++r) out << " | " << kRowNames[LineRow(math.lineNumbers[a], r)];
    out << " |\n";
  }
  out << "\nEvery line crosses one cell of each reel, so every line has the same chances and"
      << " return; lines differ only in the cells they share with each other.\n\n";
}

void WritePayTable(std::ostream& out, const ExactReport& r) {
  out << "## Pay table\n\n"
      << "The first rule that holds pays, per line, in coins at this bet. M is the product of the"
      << " line's wild multipliers (x2 x3 x4 x5). A blank is a cell of a blank-stopped reel or a"
      << " bonus symbol. Chances are per line.\n\n"
      << "| Rule | Pays | Condition | Chance | Frequency | Share of the return |\n"
      << "|---:|---|---|---:|---:|---:|\n";
  for (const PayRule& rule : PayRules()) {
    // Chances and returns are looked up by the rule's own number, not by its place in PayRules(),
    // so the number must be a valid index into both.
    const double p = r.line.ruleProbability[rule.rule];
    // The rule's part of the line's mean win. A line that returns nothing would divide by zero, so
    // its shares are 0.
    const double share = r.line.mean > 0 ? r.line.ruleReturn[rule.rule] / r.line.mean : 0;
    // A rule paying 10 at 5 coins per line prints "50", or "50 x M" when wilds multiply it. A rule
    // that pays nothing prints a bare 0 even if it is marked as multiplied.
    std::string pays = rule.pay == 0 ? "0" : Fixed(rule.pay * r.betPerLine, 0) + (rule.multiplied ? " x M" : "");
    out << "| " << rule.rule << " | " << pays << " | " << rule.condition << " | " << Percent(p, 4)
        << " | " << OneIn(p) << " | " << Percent(share, 1) << " |\n";
  }
  out << "\n";
}

void WriteReturnTable(std::ostream& out, const ThreeReelMath& math, const PlaySettings& base) {
  out << "## Return by active lines\n\n"
      << "Line RTP is the line wins over the stake. The bonus trigger is three bonus symbols on an"
      << " active line (wilds count). \"With pick bonus\" adds the pick bonus's expected prize at"
      << " every trigger; in the game the pick bonus is one of the five bonus games of the"
      << " rotation, and the others pay what their own games pay. The standard deviation is that"
      << " of the line wins of one spin.\n\n"
      << "| Lines | Stake | Line RTP | Hit frequency | Bonus trigger | Bonus frequency | With pick bonus | Std dev (coins) | Std dev / stake |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  // Each row is a full exact report at its own line count, so the cost of this section grows with
  // the machine's lines. Only the line count changes in the copy; the bet and boosts are those of
  // the caller, whose own line count is ignored.
  for (int lines = 1; lines <= static_cast<int>(math.lineNumbers.size()); ++lines) {
    PlaySettings s = base;
    s.lines = lines;
    const ExactReport r = ComputeExactReport(math, s);
    out << "| " << lines << " | " << Fixed(r.totalBet, 0) << " | " << Percent(r.rtp) << " | "
        << Percent(r.events.anyLinePays) << " | " << Percent(r.events.anyLineBonus, 3) << " | "
        << OneIn(r.events.anyLineBonus) << " | " << Percent(r.rtpWithPickBonus) << " | "
        << Fixed(r.spinStdDev, 2) << " | " << Fixed(r.spinStdDev / r.totalBet, 2) << " |\n";
  }
  out << "\n";
}

// The report holds the prize in coins at this bet. Dividing by the bet per line turns it back into
// a factor: 120 coins at 5 per line is 24.00.
void WritePickBonus(std::ostream& out, const ThreeReelMath& math, const ExactReport& r) {
  out << "## Pick bonus\n\n"
      << "The player opens " << math.picks << " of " << math.bonusFactors.size()
      << " chests; each holds one prize factor x the bet per line, shuffled at every bonus, so"
      << " the opened chests are a random set of " << math.picks << " different factors.\n\n"
      << "- Prize factors: " << Join(math.bonusFactors) << "\n"
      << "- Expected prize per bonus: " << Fixed(r.pick.expected, 2) << " coins ("
      << Fixed(r.pick.expected / r.betPerLine, 2) << " x the bet per line)\n"
      << "- Standard deviation: " << Fixed(r.pick.stdDev, 2) << " coins; smallest "
      << Fixed(r.pick.min, 0) << ", largest " << Fixed(r.pick.max, 0) << "\n\n";
}

void WritePayDistribution(std::ostream& out, const ExactReport& r) {
  out << "## Pay distribution of one line\n\n| Win (coins) | Chance | Frequency |\n|---:|---:|---:|\n";
  // Each item pairs a win in coins with its chance, and the rows follow the order in which the
  // report holds them.
  for (const auto& [value, p] : r.line.pays)
    out << "| " << Fixed(value, 0) << " | " << Percent(p, 4) << " | " << OneIn(p) << " |\n";
  out << "\nLargest win of one line: " << Fixed(r.line.maxPay, 0) << " coins.\n\n";
}

void WriteBoosts(std::ostream& out, const ThreeReelMath& math, const PlaySettings& base) {
  PlaySettings all = base;
  all.lines = static_cast<int>(math.lineNumbers.size());
  // Both copies are taken after the line count is set, so each covers all lines. Each turns one
  // boost on and leaves the other as base has it, so a boost already on in base counts in both
  // reports.
  PlaySettings doubled = all, moreBonus = all;
  doubled.doublePayout = true;
  moreBonus.moreBonus = true;
  const ExactReport d = ComputeExactReport(math, doubled), m = ComputeExactReport(math, moreBonus);
  out << "## Boosts (all lines)\n\n"
      << "- Double payout doubles every line win: line RTP " << Percent(d.rtp) << ".\n"
      << "- More bonus makes the bonus symbol MostCommon: line RTP " << Percent(m.rtp)
      << ", hit frequency " << Percent(m.events.anyLinePays) << ", bonus trigger "
      << Percent(m.events.anyLineBonus, 3) << " (" << OneIn(m.events.anyLineBonus) << ")";
  // A negative id turns into a huge unsigned number and fails the bounds test, which has to come
  // before the lookup. Frequency 0 is MostCommon, and the test reads the data's own frequency,
  // since the boosted one would always match.
  const auto bonus = static_cast<size_t>(math.bonusIconID);
  if (bonus < math.frequencies.size() && math.frequencies[bonus] == 0)
    out << "; the bonus symbol is MostCommon already, so this boost changes nothing";
  // The closing full stop is written here because the sentence above may or may not have been
  // extended.
  out << ".\n";
}

}  // namespace

void WriteMathSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                    const BonusGameSources* sources) {
  // The shared report always covers all lines, whatever the caller chose. The caller's settings go
  // on unchanged to the sections that take settings, including the two about the bonus games.
  PlaySettings all = settings;
  all.lines = static_cast<int>(math.lineNumbers.size());
  const ExactReport r = ComputeExactReport(math, all);
  WriteHeader(out, math, settings);
  // The two parts about the game as played need the sources; without them the sheet holds the line
  // game and the pick bonus alone.
  if (sources) WriteGameReturnOpening(out, math, settings, *sources);
  WriteSymbols(out, math, settings);
  WriteLines(out, math);
  WritePayTable(out, r);
  WriteReturnTable(out, math, settings);
  WritePickBonus(out, math, r);
  WritePayDistribution(out, r);
  WriteBoosts(out, math, settings);
  if (sources) {
    // The boosts section ends with a single newline, so this one adds the blank line before what
    // follows.
    out << "\n";
    WriteGameSheet(out, math, settings, *sources);
  }
}

}  // namespace sv
