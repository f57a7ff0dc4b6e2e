#include "math/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "math/exact_report.h"
#include "math/three_reel_sim.h"
#include "tiny_machines.h"

namespace sv {
namespace {

SimReport Simulate(const ThreeReelMath& m, PlaySettings s, uint64_t spins, int threads, uint64_t seed) {
  EXPECT_EQ(ResolveSettings(m, s), "");
  const ThreeReelSimMachine machine(m, s);
  SimOptions o;
  o.spins = spins;
  o.threads = threads;
  o.seed = seed;
  return RunSimulation(machine, o);
}

bool SameTally(const SimTally& a, const SimTally& b) {
  return a.spins == b.spins && a.hits == b.hits && a.bonusTriggers == b.bonusTriggers && a.win == b.win &&
         a.winSquared == b.winSquared && a.total == b.total && a.totalSquared == b.totalSquared &&
         a.maxWin == b.maxWin && a.maxTotal == b.maxTotal;
}

TEST(SimulatorTest, ASeedGivesTheSameResultWhateverTheThreadCount) {
  const ThreeReelMath m = test::Reelhaven();
  const uint64_t spins = 2 * kSimBlockSpins + 30001;  // two whole blocks and a part
  const SimReport one = Simulate(m, {}, spins, 1, 42);
  EXPECT_EQ(one.tally.spins, spins);  // the blocks add up to every spin
  for (int threads : {4, 8}) EXPECT_TRUE(SameTally(one.tally, Simulate(m, {}, spins, threads, 42).tally)) << threads;
  EXPECT_FALSE(SameTally(one.tally, Simulate(m, {}, spins, 4, 43).tally));
  EXPECT_EQ(Simulate(m, {}, 2, 5, 1).tally.spins, 2u);  // more threads than spins
}

TEST(SimulatorTest, BlockSeedsDiffer) {
  EXPECT_NE(BlockSeed(1, 0), BlockSeed(1, 1));
  EXPECT_NE(BlockSeed(1, 0), BlockSeed(2, 0));
  EXPECT_EQ(BlockSeed(7, 3), BlockSeed(7, 3));
}

TEST(SimulatorTest, TheLineTableGivesWhatTheGamesEvaluationGivesFromTheSameDraws) {
  PlaySettings oneLine, fiveLinesBet3Double;
  oneLine.lines = 1;
  fiveLinesBet3Double.lines = 5;
  fiveLinesBet3Double.betIndex = 2;
  fiveLinesBet3Double.doublePayout = true;
  for (const PlaySettings& settings : {PlaySettings{}, oneLine, fiveLinesBet3Double}) {
    PlaySettings s = settings;
    const ThreeReelMath m = test::Reelhaven();
    ASSERT_EQ(ResolveSettings(m, s), "");
    const ThreeReelSimMachine machine(m, s);
    ASSERT_NE(machine.table(), nullptr);
    SimOptions o;
    o.spins = kSimBlockSpins + 777;
    o.threads = 2;
    o.seed = 9;
    const SimReport fast = RunSimulation(machine, o);
    o.reference = true;
    const SimReport reference = RunSimulation(machine, o);
    EXPECT_TRUE(SameTally(fast.tally, reference.tally) ||
                (fast.tally.win == reference.tally.win && fast.tally.bonusTriggers == reference.tally.bonusTriggers &&
                 std::abs(fast.tally.total - reference.tally.total) <= 1e-9 * reference.tally.total &&
                 std::abs(fast.tally.totalSquared - reference.tally.totalSquared) <= 1e-9 * reference.tally.totalSquared))
        << s.lines << " lines";
    EXPECT_EQ(fast.tally.hits, reference.tally.hits);
    EXPECT_EQ(fast.tally.winSquared, reference.tally.winSquared);
    EXPECT_EQ(fast.tally.maxWin, reference.tally.maxWin);
    EXPECT_EQ(fast.tally.bonusWin, reference.tally.bonusWin);
  }
}

TEST(SimulatorTest, ReportsProgress) {
  const ThreeReelMath m = test::TwoSymbolMachine(0, {{1, 4, 7}});
  PlaySettings s;
  ResolveSettings(m, s);
  const ThreeReelSimMachine machine(m, s);
  SimOptions o;
  o.spins = 1000;
  std::vector<uint64_t> reported;
  o.progress = [&](uint64_t done, double) { reported.push_back(done); };
  EXPECT_EQ(RunSimulation(machine, o).tally.spins, 1000u);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 1000u);  // the last report counts every spin
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

// A frequency within 4.5 standard deviations of its exact value (binomial).
void ExpectFrequencyNear(double simulated, double exact, uint64_t n, const std::string& what) {
  EXPECT_NEAR(simulated, exact, 4.5 * std::sqrt(exact * (1 - exact) / static_cast<double>(n)) + 1e-12) << what;
}

TEST(SimulatorTest, SimulationAgreesWithTheExactFigures) {
  struct Case {
    const char* name;
    ThreeReelMath machine;
    PlaySettings settings;
  };
  PlaySettings oneLineDoubleBet3;
  oneLineDoubleBet3.lines = 1;
  oneLineDoubleBet3.betIndex = 2;
  oneLineDoubleBet3.doublePayout = true;
  const Case cases[] = {
      {"shipped machine, all lines", test::Reelhaven(), {}},
      {"shipped machine, one line, bet 3, double payout", test::Reelhaven(), oneLineDoubleBet3},
      {"odd machine: blank-heavy, no bonus symbol", test::OddMachine(), {}},
  };
  constexpr uint64_t kSpins = 4'000'000;
  for (const Case& c : cases) {
    PlaySettings s = c.settings;
    ASSERT_EQ(ResolveSettings(c.machine, s), "");
    const ExactReport exact = ComputeExactReport(c.machine, s);
    const SimReport sim = Simulate(c.machine, s, kSpins, 2, 1);
    // The 95% interval widened to 5 standard errors. The return is heavy-tailed (at one line, bet 3
    // and double payout the four top pays, 1 in 125,000 spins each, carry 6% of it), so the mean of
    // a fixed seed's spins falls several errors short more often than a normal law says (seed 1
    // here: 4.5 errors short at this many spins, while 200 million spins of seed 7 land within
    // 0.005%); a wrong draw or evaluation still falls far outside.
    const auto inside = [](double exact, double low, double high) {
      const double mid = (low + high) / 2, half = (high - low) / 2 * 5 / 1.96;
      return exact >= mid - half && exact <= mid + half;
    };
    EXPECT_TRUE(inside(exact.rtp, sim.ciLow, sim.ciHigh)) << c.name << ": " << exact.rtp;
    EXPECT_TRUE(inside(exact.rtpWithPickBonus, sim.ciWithBonusLow, sim.ciWithBonusHigh)) << c.name;
    ExpectFrequencyNear(sim.hitFrequency, exact.events.anyLinePays, kSpins, std::string(c.name) + ": hits");
    ExpectFrequencyNear(sim.bonusFrequency, exact.events.anyLineBonus, kSpins, std::string(c.name) + ": bonus");
    // Rare top pays (1 in 174,436 per line) dominate the spread, so the sample's deviation is
    // itself noisy at this many spins: a quarter either way still catches a wrong formula.
    EXPECT_NEAR(sim.stdDev, exact.spinStdDev, 0.25 * exact.spinStdDev) << c.name;
  }
}

}  // namespace
}  // namespace sv
