/*
 * Streams a machine's sheet section by section: title, symbols, paylines, exact first-drop
 * figures, then simulated ones. One exact report is computed up front and shared by the symbol
 * table and the first-drop section, while the last section formats the result of a simulation run
 * with a fixed seed and thread count. The section writers only format what they are handed, so the
 * figures must come from the same rules as the tables.
 */
#include "math/cascade_sheet.h"

#include <cctype>

#include "math/cascade_exact.h"
#include "math/cascade_sim.h"
#include "math/report_format.h"
#include "math/simulator.h"
#include "math/three_reel_math.h"

namespace sv {
namespace {

// Indexed directly by a symbol's stored type, so the order has to follow that numbering; a
// reordering would mislabel symbols without a compile error.
constexpr const char* kTypeNames[] = {"Normal", "Bonus", "Scatter", "Wild"};
// Indexed by the row number a payline holds for each column, with 0 as the top row.
constexpr const char* kRowLetters[] = {"Top", "Middle", "Bottom"};

// A zero pay becomes a dash so that paying counts stand out; a whole pay such as 5 gets no
// decimals, while 2.5 gets two.
std::string Pay(float x) { return x == 0 ? "—" : Fixed(x, x == static_cast<int>(x) ? 0 : 2); }

void WriteSymbols(std::ostream& out, const CascadeRules& rules, const CascadeExactReport& exact) {
  out << "## Symbols and pays\n\n"
      << "Every cell is an independent draw: a candidate (any symbol but the last) is kept with chance"
      << " 1 / (frequency + 1). Pays are per coin of bet per line for 2, 3, 4 and 5 matching cells"
      << " read from the " << (rules.fromRight ? "right" : "left") << "; wilds substitute.\n\n"
      << "| ID | Type | Frequency | Chance per cell | 2 | 3 | 4 | 5 |\n|---:|---|---|---:|---:|---:|---:|---:|\n";
  for (int id = 0; id < rules.symbols.count(); ++id) {
    const auto& pays = rules.symbols.pays[id];
    // Types, frequencies, pays and the report's probabilities are parallel arrays indexed by
    // symbol ID.
    out << "| " << id << " | " << kTypeNames[rules.symbols.types[id]] << " | "
        << kFrequencyNames[rules.symbols.frequencies[id]] << " | " << Percent(exact.symbolProbabilities[id], 3);
    for (float x : pays) out << " | " << Pay(x);
    out << " |\n";
  }
  // The three awards quoted are the formula at 3, 4 and 5 scatters: 3 × 1, 4 × 2 and 5 × 3.
  out << "\nThree or more scatters anywhere award n × (n − 2) free spins (3, 8, 15) at the end of the"
      << " cascade, played at the same lines and bet.\n\n";
}

void WriteLines(std::ostream& out, const CascadeRules& rules) {
  out << "## Paylines\n\n| Line | Rows, columns 1 to 5 |\n|---:|---|\n";
  for (size_t a = 0; a < rules.lines.size(); ++a) {
    out << "| " << a + 1 << " |";
    for (int c = 0; c < kGridColumns; ++c) out << " " << kRowLetters[rules.lines[a][c]];
    out << " |\n";
  }
  out << "\n";
}

// The return of one line also serves as the return of the stake: with 10 lines both the expected
// pay and the price are ten times those of one line, so the count cancels out.
void WriteExact(std::ostream& out, const CascadeExactReport& exact) {
  out << "## First drop (exact)\n\n"
      << "Each line crosses five independent cells, so every line has the same chances.\n\n"
      << "| Figure | Value |\n|---|---:|\n"
      << "| Return of the first drop's line pays | " << Percent(exact.lineReturn, 4) << " |\n"
      << "| A line pays | " << Percent(exact.lineHit, 4) << " (" << OneIn(exact.lineHit) << ") |\n"
      << "| A line wins (its cells explode) | " << Percent(exact.lineWinner, 4) << " |\n"
      << "| Three or more scatters | " << Percent(exact.freeSpinChance, 4) << " (" << OneIn(exact.freeSpinChance)
      << ") |\n"
      << "| Free spins awarded per first drop | " << Fixed(exact.freeSpinsExpected, 4) << " |\n\n";
}

// The printed command is put together from the seed and thread constants and the tallied spins, so
// it follows any change to them. The tally must hold at least one spin, because the shares in the
// closing table divide by it.
void WriteSimulated(std::ostream& out, const std::string& name, const SimReport& r) {
  out << kSimulatedSectionHeading << "\n\n"
      << "Cascades and free spins depend on the order of the drops, so the whole return is simulated"
      << " with the game's cascade functions: " << Grouped(r.tally.spins) << " paid spins, seed " << kSheetSeed
      << ", " << kSheetThreads << " threads (`starvault sim --machine " << name << " --spins " << r.tally.spins
      << " --seed " << kSheetSeed << " --threads " << kSheetThreads << "`).\n\n"
      << "| Figure | Value |\n|---|---:|\n"
      << "| Return, cascades and free spins included | " << Percent(r.rtpWithBonus, 3) << " (95% interval "
      << Percent(r.ciWithBonusLow, 3) << " .. " << Percent(r.ciWithBonusHigh, 3) << ") |\n"
      << "| Return of the paid spins' own cascades | " << Percent(r.rtp, 3) << " |\n"
      << "| Share of the return from cascades (drops after the first) | " << Percent(r.cascadeShare, 2) << " |\n"
      << "| Share of the return from free spins | " << Percent(r.freeSpinShare, 2) << " |\n"
      << "| Paid spins that pay | " << Percent(r.hitFrequency, 3) << " |\n"
      << "| Paid spins that award free spins | " << Percent(r.bonusFrequency, 3) << " (" << OneIn(r.bonusFrequency)
      << ") |\n"
      << "| Free spins per paid spin | " << Fixed(r.freeSpinsPerSpin, 4) << " |\n\n"
      << "| Drops that paid in a paid spin | Share of spins |\n|---:|---:|\n";
  // The last bucket also stands for every higher count, hence its "or more" label.
  for (int k = 0; k < SimTally::kDropBuckets; ++k)
    out << "| " << k << (k + 1 == SimTally::kDropBuckets ? " or more" : "") << " | "
        << Percent(static_cast<double>(r.tally.payingDrops[k]) / static_cast<double>(r.tally.spins), 4) << " |\n";
}

}  // namespace

void WriteCascadeSheet(std::ostream& out, const std::string& name, const CascadeRules& rules, int betIndex,
                       uint64_t spins) {
  std::string title = name;
  // Going through unsigned char is required, as std::toupper is undefined for negative char
  // values. Only the title is capitalised; the paths and commands below keep the name as given.
  if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  const int lines = static_cast<int>(rules.lines.size());
  const CascadeExactReport exact = ComputeCascadeExact(rules, lines, betIndex);
  out << "# " << title << " math sheet\n\n"
      << "Generated from `data/machines/" << name << ".json` by `scripts/make-math-sheet.sh`"
      << " (`starvault rtp --machine " << name << " --markdown`); change the data, then regenerate."
      << " Returns are fractions of the stake and do not depend on the bet.\n\n";
  WriteSymbols(out, rules, exact);
  WriteLines(out, rules);
  WriteExact(out, exact);
  // The constructor does not check its arguments, and the bet index goes straight into the bet
  // table, so the caller must pass one already validated against these rules.
  const CascadeSimMachine machine(name, rules, lines, betIndex);
  SimOptions options;
  options.spins = spins;
  options.seed = kSheetSeed;
  options.threads = kSheetThreads;
  // This is the slow step, and the earlier sections have already been written to the stream when
  // it starts.
  WriteSimulated(out, name, RunSimulation(machine, options));
}

}  // namespace sv
