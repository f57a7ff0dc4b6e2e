#include "math/three_reel_sim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/pick_bonus_math.h"
#include "slot/strip_draw.h"
#include "tiny_machines.h"

namespace sv {
namespace {

PlaySettings AllLines(const ThreeReelMath& m) {
  PlaySettings s;
  EXPECT_EQ(ResolveSettings(m, s), "");
  return s;
}

// Counts of what the visible cells show: symbol by reel and row, a blank stop by reel, and the
// pair of the middle reel's top and middle cells (their independence).
struct FaceCounts {
  std::vector<double> cells = std::vector<double>(9 * 12, 0);
  std::vector<double> blanks = std::vector<double>(3, 0);
  std::vector<double> middlePairs = std::vector<double>(12 * 12, 0);

  void Add(const std::array<int32_t, 9>& face, const std::array<float, 3>& blank) {
    for (int cell = 0; cell < 9; ++cell) cells[static_cast<size_t>(cell * 12 + face[cell])] += 1;
    for (int r = 0; r < 3; ++r) blanks[static_cast<size_t>(r)] += blank[r] != 0;
    middlePairs[static_cast<size_t>(face[3] * 12 + face[4])] += 1;
  }
};

// Two-sample chi-square statistic of two count tables with equal totals; returns its degrees of
// freedom through `df`.
double ChiSquare(const std::vector<double>& a, const std::vector<double>& b, int& df) {
  double chi = 0;
  df = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] + b[i] == 0) continue;
    chi += (a[i] - b[i]) * (a[i] - b[i]) / (a[i] + b[i]);
    ++df;
  }
  return chi;
}

void ExpectSameDistribution(const std::vector<double>& a, const std::vector<double>& b, const char* what) {
  int df = 0;
  const double chi = ChiSquare(a, b, df);
  EXPECT_LT(chi, df + 6 * std::sqrt(2.0 * df)) << what << " (df " << df << ")";
}

TEST(ThreeReelSimTest, VisibleCellsMatchTheGamesFullStrips) {
  // The game builds strips of 20, 25 and 30 positions, each position one draw, the bottom three
  // repeating the previous face, and shows the top three; the simulator draws only those nine.
  const ThreeReelMath m = test::Reelhaven();
  const ThreeReelSimMachine machine(m, AllLines(m));
  constexpr int kSpins = 40000;
  FaceCounts game, sim;
  Random gameRandom(3), simRandom(4);
  std::array<int32_t, 9> face{};
  std::array<float, 3> blank{};
  for (int spin = 0; spin < kSpins; ++spin) {
    std::array<int32_t, 9> previous = face;
    for (int r = 0; r < 3; ++r) {
      std::vector<int> strip(static_cast<size_t>(20 + 5 * r));
      const std::vector<int> previousReel(previous.begin() + 3 * r, previous.begin() + 3 * r + 3);
      blank[r] = DrawReelStrip(gameRandom, m.frequencies, r, strip, spin == 0 ? std::vector<int>{} : previousReel);
      for (int row = 0; row < 3; ++row) face[3 * r + row] = strip[strip.size() - 1 - row];
    }
    game.Add(face, blank);
    machine.DrawFace(simRandom, face, blank);
    sim.Add(face, blank);
  }
  ExpectSameDistribution(game.cells, sim.cells, "symbol by cell");
  ExpectSameDistribution(game.blanks, sim.blanks, "blank stops");
  ExpectSameDistribution(game.middlePairs, sim.middlePairs, "middle reel top and middle pair");
}

TEST(ThreeReelSimTest, BlankStopsAreTheGamesDrawBitForBit) {
  // The first random number decides the first reel's blank stop in both draws.
  const ThreeReelMath m = test::Reelhaven();
  const ThreeReelSimMachine machine(m, AllLines(m));
  std::array<int32_t, 9> face;
  std::array<float, 3> blank;
  for (uint64_t seed = 0; seed < 20000; ++seed) {
    Random a(seed), b(seed);
    machine.DrawFace(a, face, blank);
    ASSERT_EQ(blank[0], DrawBlankStop(b)) << "seed " << seed;
  }
}

TEST(ThreeReelSimTest, SpinsReportTheFacesEvaluation) {
  const ThreeReelMath m = test::Reelhaven();
  PlaySettings s = AllLines(m);
  s.betIndex = 1;
  const ThreeReelSimMachine machine(m, s);
  EXPECT_EQ(machine.SpinPrice(), 18);
  EXPECT_EQ(machine.Setting(), "9 lines x 2 coins");
  const std::unique_ptr<MachineSession> session = machine.NewSession();
  Random random(8), replay(8);
  FaceInput input;
  input.lineNumbers = m.lineNumbers;
  input.lineCount = 9;
  input.bonusIconID = m.bonusIconID;
  input.betPerLine = 2;
  int bonuses = 0;
  for (int i = 0; i < 5000; ++i) {
    const SpinOutcome o = session->Spin(random);
    machine.DrawFace(replay, input.faceIcons, input.blankReel);
    const FaceResult r = EvaluateFace(input);
    ASSERT_EQ(o.win, r.totalWin);
    ASSERT_EQ(o.hit, r.totalWin > 0);
    ASSERT_EQ(o.bonusTriggered, r.tempBonusState == 3);
    if (o.bonusTriggered) {
      ++bonuses;
      EXPECT_GE(o.bonusWin, ComputePickBonus(m.bonusFactors, m.picks, 2).min);
      std::vector<float> scratch;
      DrawPickBonus(replay, m.bonusFactors, m.picks, 2, scratch);  // keep the replay in step
    } else {
      EXPECT_EQ(o.bonusWin, 0);
    }
  }
  EXPECT_GT(bonuses, 0);
}

}  // namespace
}  // namespace sv
