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

TEST(SimulatorTest, SameSeedAndThreadsGiveTheSameResult) {
  const ThreeReelMath m = test::Reelhaven();
  const SimReport a = Simulate(m, {}, 30001, 3, 42), b = Simulate(m, {}, 30001, 3, 42);
  EXPECT_TRUE(SameTally(a.tally, b.tally));
  EXPECT_EQ(a.tally.spins, 30001u);  // the shares add up to every spin
  EXPECT_FALSE(SameTally(a.tally, Simulate(m, {}, 30001, 3, 43).tally));
  EXPECT_FALSE(SameTally(a.tally, Simulate(m, {}, 30001, 2, 42).tally));
  EXPECT_EQ(Simulate(m, {}, 2, 5, 1).tally.spins, 2u);  // more threads than spins
}

TEST(SimulatorTest, ThreadSeedsDiffer) {
  EXPECT_NE(ThreadSeed(1, 0), ThreadSeed(1, 1));
  EXPECT_NE(ThreadSeed(1, 0), ThreadSeed(2, 0));
  EXPECT_EQ(ThreadSeed(7, 3), ThreadSeed(7, 3));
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
  constexpr uint64_t kSpins = 400000;
  for (const Case& c : cases) {
    PlaySettings s = c.settings;
    ASSERT_EQ(ResolveSettings(c.machine, s), "");
    const ExactReport exact = ComputeExactReport(c.machine, s);
    const SimReport sim = Simulate(c.machine, s, kSpins, 2, 1);
    // The 95% interval widened to 99.9% (3.29 instead of 1.96 standard errors): a fixed seed then
    // stays inside for any sound machine, while a wrong draw or evaluation still falls far outside.
    const auto inside = [](double exact, double low, double high) {
      const double mid = (low + high) / 2, half = (high - low) / 2 * 3.29 / 1.96;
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
