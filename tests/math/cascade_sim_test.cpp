/*
 * Checks the cascade simulator against slower or exact references, on the shipped machine's data,
 * so a change of that data can move the results. The sampler's table is compared with the symbol
 * distribution, and the session's spins with SpinPlayedSlotBySlot, which plays them on the full
 * grid from an equally seeded source. The first drops of a long run are held against their exact
 * return. The remaining tests cover repeatability, the output of the two commands and the
 * committed sheet.
 */
#include "math/cascade_sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "cascade/cascade_spin.h"
#include "math/cascade_exact.h"
#include "math/cascade_sheet.h"
#include "math/machine_loader.h"
#include "math/report_format.h"
#include "math/rtp_command.h"
#include "math/sim_command.h"
#include "math/simulator.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

// A failed load is only recorded and the setting is returned as it stands, because an ASSERT
// cannot be used in a function that returns a value. Callers take lines and bet from the returned
// setting, not from the -1 asked for here.
CascadeSetting Shipped() {
  CascadeSetting setting;
  std::string error;
  PlaySettings settings;
  settings.betIndex = -1;
  EXPECT_TRUE(LoadCascadeSetting("dropverer", DefaultDataDir(), settings, setting, error)) << error;
  return setting;
}

TEST(CascadeSimTest, TheSamplerDrawsTheGamesDistribution) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  const std::vector<double> target = AnySymbolProbabilities(s.rules.symbols.frequencies);
  const std::vector<double> drawn = machine.sampler().DrawnProbabilities();
  ASSERT_EQ(drawn.size(), target.size());
  for (size_t id = 0; id < target.size(); ++id) EXPECT_NEAR(drawn[id], target[id], 1e-12) << id;
  EXPECT_EQ(drawn.back(), 0) << "the last entry is never drawn";
}

// One paid spin and its free spins played on the records step by step: every face evaluated
// afresh with every line's record, every slot of every column visited with its three draws, symbols
// drawn one at a time from twelve-bit slices of the source. A visit's draws are placeholders first,
// and only those that end up in the column become drawn symbols, in the order of the visits: the
// simulator leaves out the draws the machine throws away. What its spins must match draw for draw.
class SpinPlayedSlotBySlot {
 public:
  // Sets the inputs that stay the same for every spin; PlayOne renews only faceIcons, at each
  // drop. The machine and the source are held by reference and must outlive this object.
  SpinPlayedSlotBySlot(const CascadeSimMachine& machine, Random& random) : machine_(machine), random_(random) {
    input_.lines = machine.rules().lines;
    input_.lineCount = machine.lines();
    input_.betPerLine = machine.betPerLine();
    input_.fromRight = machine.rules().fromRight;
  }

  // A paid spin and its free spins take slices from the same draws.
  SpinOutcome Play() {
    // Throws away slices left from the previous paid spin, so each paid spin begins on a fresh
    // number from the source. Without this the two sources would drift apart in the comparison.
    left_ = 0;
    SpinOutcome outcome;
    double firstDrop = 0;
    int32_t freeSpins = PlayOne(outcome.win, firstDrop, outcome.payingDrops);
    outcome.cascadeWin = outcome.win - firstDrop;
    outcome.hit = outcome.win > 0;
    outcome.bonusTriggered = freeSpins > 0;
    // The count grows while it is being played down: with 3 free spins won and 2 more won during
    // the second, 5 are played. Their first drops and paying drops go to locals, so cascadeWin and
    // payingDrops describe the paid spin alone.
    for (; freeSpins > 0; --freeSpins, ++outcome.freeSpins) {
      double win = 0, first = 0;
      int drops = 0;
      freeSpins += PlayOne(win, first, drops);
      outcome.bonusWin += win;
    }
    return outcome;
  }

 private:
  // One 64-bit number serves five draws of 12 bits, 60 in all, and its last 4 bits go unused. The
  // sampler is handed the source as well as the slice, so the order of calls matters beyond the
  // slices themselves.
  int32_t Draw() {
    if (left_ == 0) {
      bits_ = random_.Next();
      left_ = 5;
    }
    const int32_t id = machine_.sampler().Draw(bits_, random_);
    bits_ >>= 12;
    --left_;
    return id;
  }

  // Plays drops until one pays nothing and returns the free spins won. Both win and payingDrops
  // are added to, so the caller must start them at zero; firstDrop is overwritten.
  int32_t PlayOne(double& win, double& firstDrop, int& payingDrops) {
    Grid grid;
    for (GridColumn& column : grid)
      for (GridSlot& slot : column) slot = {Draw(), true};
    int32_t tempScatter = 0;
    for (int drop = 0;; ++drop) {
      GridFaceIcons(grid, input_.faceIcons);
      GridResult result;
      EvaluateGrid(machine_.rules().symbols, input_, result);
      // Carried through every drop, the last one included, so scatters on a face that pays nothing
      // still count.
      tempScatter = TempScatterAfter(tempScatter, result.scatterCount);
      win += result.payTotal;
      if (drop == 0) firstDrop = result.payTotal;
      GridMarks marks{};
      MarkWinningCells(result, input_.fromRight, marks);
      if (result.payTotal > 0) {
        ++payingDrops;
        ExplodeMarked(grid, marks);
      }
      // Comes before the exit test, so it also runs after the drop that ends the spin; any symbol
      // drawn there would still move the source on.
      for (GridColumn& column : grid) RefillColumn(column);
      if (!(result.payTotal > 0)) return tempScatter;
    }
  }

  // Works in two passes. Each visit is offered three new placeholders, 1000 to 1002, then 1003 to
  // 1005, and so on; then those still in the column are replaced in rising order. If only 1001 and
  // 1003 remain, exactly two symbols are drawn, the one for 1001 first. Symbol IDs must stay below
  // 1000, or a drawn symbol could be taken for a later placeholder.
  void RefillColumn(GridColumn& column) {
    constexpr int32_t kPlaceholder = 1000;  // beyond every symbol ID
    int32_t next = kPlaceholder;
    for (int slot = 0; slot < kColumnSlots; next += 3) slot = RefillSlot(column, slot, next, next + 1, next + 2).next;
    for (int32_t placeholder = kPlaceholder; placeholder < next; ++placeholder)
      for (GridSlot& slot : column)
        if (slot.ID == placeholder) slot.ID = Draw();
  }

  const CascadeSimMachine& machine_;
  Random& random_;
  GridInput input_;
  uint64_t bits_ = 0;
  int left_ = 0;
};

TEST(CascadeSimTest, SpinsMatchTheCascadePlayedSlotBySlot) {
  const CascadeSetting s = Shipped();
  const struct {
    int lines, betIndex;
    bool fromRight;
  } settings[] = {{20, 3, false}, {7, 0, false}, {20, 3, true}};
  for (const auto& setting : settings) {
    CascadeRules rules = s.rules;
    rules.fromRight = setting.fromRight;
    const CascadeSimMachine machine("dropverer", rules, setting.lines, setting.betIndex);
    const std::unique_ptr<MachineSession> session = machine.NewSession();
    // Two sources with one seed, so neither player's draws disturb the other's.
    Random simulated(21), reference(21);
    SpinPlayedSlotBySlot slotBySlot(machine, reference);
    for (int spin = 0; spin < 20000; ++spin) {
      const SpinOutcome a = session->Spin(simulated), b = slotBySlot.Play();
      // Wins are compared with ==, so the simulator has to reach the very same doubles. ASSERT
      // stops at the first difference, because once the sources are out of step later spins tell
      // nothing.
      ASSERT_TRUE(a.win == b.win && a.cascadeWin == b.cascadeWin && a.payingDrops == b.payingDrops &&
                  a.freeSpins == b.freeSpins && a.bonusWin == b.bonusWin && a.hit == b.hit &&
                  a.bonusTriggered == b.bonusTriggered && !a.cut)
          << "spin " << spin << " at " << setting.lines << " lines" << (setting.fromRight ? " from the right" : "");
    }
    // A surplus draw in the last spin would show in no outcome, only here.
    EXPECT_EQ(simulated.Next(), reference.Next()) << "both took the same draws";
  }
}

TEST(CascadeSimTest, ShippedMachineReturnsBetween92And97PercentWithCascadesAndFreeSpins) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  SimOptions options;
  options.spins = 600'000;
  options.threads = 4;
  options.seed = 5;
  const SimReport r = RunSimulation(machine, options);
  // The whole interval must lie inside the band, not just the mean, so too few spins can fail this
  // even when the return is right.
  EXPECT_GT(r.ciWithBonusLow, 0.92);
  EXPECT_LT(r.ciWithBonusHigh, 0.97);
  EXPECT_GT(r.cascadeShare, 0);
  EXPECT_GT(r.freeSpinShare, 0);
  EXPECT_EQ(r.tally.cut, 0u);
  // The first drops alone agree with their exact return.
  const CascadeExactReport exact = ComputeCascadeExact(s.rules, s.lines, s.betIndex);
  const double n = static_cast<double>(r.tally.spins);
  // Taking cascadeWin out of win leaves the coins of the first drops; dividing by spins and price
  // gives a return comparable with lineReturn.
  const double firstDrops = (r.tally.win - r.tally.cascadeWin) / n / r.spinPrice;
  // Four standard errors: with 600,000 spins the root is about 775, so the allowance is about 0.5%
  // of stdDev / spinPrice.
  const double halfWidth = 4 * r.stdDev / std::sqrt(n) / r.spinPrice;
  EXPECT_NEAR(firstDrops, exact.lineReturn, halfWidth);
}

TEST(CascadeSimTest, SameSeedAndThreadsGiveTheSameReport) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  SimOptions options;
  options.spins = 20'000;
  options.threads = 3;
  const SimReport a = RunSimulation(machine, options), b = RunSimulation(machine, options);
  EXPECT_EQ(a.tally.total, b.tally.total);
  EXPECT_EQ(a.tally.payingDrops, b.tally.payingDrops);
  // Only the seed changes here. If the total stayed the same, the equalities above would prove
  // nothing about the seed.
  options.seed = 2;
  EXPECT_NE(RunSimulation(machine, options).tally.total, a.tally.total);
}

TEST(CascadeSimTest, CommandsReportCascadesAndSayTheWholeReturnIsSimulated) {
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--machine", "dropverer", "--spins", "5000", "--threads", "2", "--seed", "3", "--json"},
                          out, err), 0) << err.str();
  const nlohmann::json j = nlohmann::json::parse(out.str());
  for (const char* key : {"rtp", "ci95", "rtpWithBonus", "hitFrequency", "bonusFrequency", "stddev", "maxWin",
                          "payingDrops", "freeSpinFrequency", "cascadeShare", "freeSpinShare"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["setting"], "20 lines x 1 coin");
  std::ostringstream rtp, rtpErr;
  ASSERT_EQ(RunRtpCommand({"--machine", "dropverer"}, rtp, rtpErr), 0) << rtpErr.str();
  EXPECT_NE(rtp.str().find("whole return simulated"), std::string::npos) << rtp.str();
  const struct {
    std::vector<std::string> args;
    int code;
  } refusals[] = {{{"--machine", "dropverer", "--bet", "18"}, 1},
                  {{"--machine", "dropverer", "--lines", "21"}, 1},
                  {{"--machine", "dropverer", "--double-payout"}, 1}};
  // A refusal needs both the exit code and a reason on the error stream.
  for (const auto& c : refusals) {
    std::ostringstream o, e;
    EXPECT_EQ(RunRtpCommand(c.args, o, e), c.code) << c.args.back();
    EXPECT_FALSE(e.str().empty()) << c.args.back();
  }
}

// The return line of a sheet's simulated section: the figure and its 95% interval, in percent.
struct SheetReturn {
  double value = 0, low = 0, high = 0;
};
// Finds the first row with this exact label and reads three numbers: "94.6% (95% interval 94.5% ..
// 94.7%)" gives 94.6, 94.5 and 94.7. A missing label or fewer than three numbers gives nothing, so
// rewording the row in the sheet breaks this reader.
std::optional<SheetReturn> ReadSheetReturn(const std::string& sheet) {
  const std::string label = "| Return, cascades and free spins included | ";
  const size_t at = sheet.find(label);
  if (at == std::string::npos) return std::nullopt;
  SheetReturn r;
  if (std::sscanf(sheet.c_str() + at + label.size(), "%lf%% (95%% interval %lf%% .. %lf%%)", &r.value, &r.low, &r.high) != 3)
    return std::nullopt;
  return r;
}

TEST(CascadeSimTest, CommittedSheetMatchesTheData) {
  const std::filesystem::path file = DefaultDataDir() / ".." / "docs" / "math-dropverer.md";
  std::ifstream in(file);
  const std::string regenerate = "; run scripts/make-math-sheet.sh BUILD dropverer with a Release build";
  ASSERT_TRUE(in) << file << " is missing" << regenerate;
  std::ostringstream committedText, generatedText, err;
  committedText << in.rdbuf();
  // The sheet simulates 200 million spins; here a short run of the same seed checks it.
  ASSERT_EQ(RunRtpCommand({"--machine", "dropverer", "--markdown", "--sheet-spins", "2000000"}, generatedText, err), 0) << err.str();
  const std::string committed = committedText.str(), generated = generatedText.str();
  const size_t simulated = generated.find(kSimulatedSectionHeading);
  ASSERT_NE(simulated, std::string::npos);
  // Byte for byte, up to and including the heading's first character. What follows depends on the
  // number of spins, so it is compared through the intervals below.
  EXPECT_TRUE(committed.compare(0, simulated + 1, generated, 0, simulated + 1) == 0)
      << file << " is out of date with data/machines/dropverer.json" << regenerate;
  // Keeps a sheet made with a short run from being committed: its wide interval could pass the
  // comparison below.
  EXPECT_NE(committed.find(Grouped(kSheetSpins) + " paid spins, seed " + std::to_string(kSheetSeed) + ", " +
                           std::to_string(kSheetThreads) + " threads"), std::string::npos)
      << "the committed sheet was not simulated with the sheet's spins" << regenerate;
  const std::optional<SheetReturn> full = ReadSheetReturn(committed), brief = ReadSheetReturn(generated);
  ASSERT_TRUE(full && brief);
  // About three standard errors of the difference.
  const double spread = std::hypot(full->high - full->low, brief->high - brief->low) / 2;
  EXPECT_NEAR(full->value, brief->value, 1.5 * spread);
}

}  // namespace
}  // namespace sv
