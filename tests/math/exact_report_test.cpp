#include "math/exact_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tiny_machines.h"

namespace sv {
namespace {

using test::TwoSymbolMachine;

constexpr std::array<int32_t, 3> kMiddle = {1, 4, 7}, kTop = {0, 3, 6}, kMiddleThenTop = {1, 4, 6};

ExactReport Report(const ThreeReelMath& math, PlaySettings settings = {}) {
  EXPECT_EQ(ResolveSettings(math, settings), "");
  return ComputeExactReport(math, settings);
}

TEST(ExactReportTest, HandCheckedFiguresOfTheTwoSymbolMachine) {
  // With no blank stops every line triple is one of 8 equally likely faces.
  struct Case {
    const char* name;
    double blank;
    std::vector<std::array<int32_t, 3>> lines;
    double rtp, hit, bonus, variance;
    double longSpin;  // some line holds two sevens on reels 0 and 1
    double all;       // every line pays
  };
  const double q = 1.0 / 8;  // no reel blank at blank probability 1/2
  const Case cases[] = {
      {"one line, no blanks", 0, {kMiddle}, 35.0 / 8, 1.0 / 4, 1.0 / 8, 725.0 / 8 - 35.0 / 8 * 35.0 / 8, 1.0 / 4, 1.0 / 4},
      {"one line, half blanks", 0.5, {kMiddle}, q * 35 / 8, q / 4, q / 8,
       q * 725 / 8 - (q * 35 / 8) * (q * 35 / 8), 1.0 / 16, q / 4},
      // Two lines sharing the first two cells: they pay together when those two agree.
      {"two lines sharing two reels", 0, {kMiddle, kMiddleThenTop}, 35.0 / 8, 3.0 / 8, 3.0 / 16,
       2 * 725.0 / 8 + 2 * (156.25 + 25) / 4 - 8.75 * 8.75, 1.0 / 4, 1.0 / 8},
      // Two lines on different rows share only the blank stops.
      {"two disjoint lines, half blanks", 0.5, {kMiddle, kTop}, q * 35 / 8, q * 7 / 16, q * 15 / 64,
       2 * q * 725 / 8 + 2 * q * (35.0 / 8) * (35.0 / 8) - (2 * q * 35 / 8) * (2 * q * 35 / 8),
       1.0 / 4 * (1 - 9.0 / 16), q / 16},
  };
  for (const Case& c : cases) {
    const ExactReport r = Report(TwoSymbolMachine(c.blank, c.lines));
    EXPECT_NEAR(r.rtp, c.rtp, 1e-12) << c.name;
    EXPECT_NEAR(r.events.anyLinePays, c.hit, 1e-12) << c.name;
    EXPECT_NEAR(r.events.anyLineBonus, c.bonus, 1e-12) << c.name;
    EXPECT_NEAR(r.events.anyLineLongSpin, c.longSpin, 1e-12) << c.name;
    EXPECT_NEAR(r.events.everyLinePays, c.all, 1e-12) << c.name;
    EXPECT_NEAR(r.spinStdDev, std::sqrt(c.variance), 1e-9) << c.name;
  }
}

TEST(ExactReportTest, PayDistributionOfOneLine) {
  const double q = 1.0 / 8;
  const ExactReport r = Report(TwoSymbolMachine(0.5, {kMiddle}));
  const std::vector<std::pair<float, double>> expected = {{0, 1 - q / 4}, {10, q / 8}, {25, q / 8}};
  ASSERT_EQ(r.line.pays.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.line.pays[i].first, expected[i].first);
    EXPECT_NEAR(r.line.pays[i].second, expected[i].second, 1e-12);
  }
  EXPECT_NEAR(r.line.ruleProbability[8], q / 8, 1e-12);   // three sevens: any seven
  EXPECT_NEAR(r.line.ruleProbability[13], q / 8, 1e-12);  // three bars
  EXPECT_NEAR(r.line.ruleProbability[20], 1 - q / 4, 1e-12);
  EXPECT_NEAR(r.line.longSpinProbability, (1 - 0.5) * (1 - 0.5) / 4, 1e-12);  // two sevens, reels 0 and 1
  EXPECT_EQ(r.line.maxPay, 25);
}

TEST(ExactReportTest, BetAndBoostsScaleCoinsNotTheReturn) {
  ThreeReelMath m = TwoSymbolMachine(0, {kMiddle});
  const ExactReport base = Report(m);
  PlaySettings s;
  s.betIndex = 2;
  const ExactReport bet3 = Report(m, s);
  EXPECT_NEAR(bet3.rtp, base.rtp, 1e-12);
  EXPECT_NEAR(bet3.line.mean, 3 * base.line.mean, 1e-12);
  EXPECT_NEAR(bet3.pick.expected, 3 * base.pick.expected, 1e-12);
  s.doublePayout = true;
  EXPECT_NEAR(Report(m, s).rtp, 2 * base.rtp, 1e-12);
  // Three picks of 5, 10, 20 at 1 coin per line: 35 at every trigger.
  EXPECT_NEAR(base.rtpWithPickBonus, base.rtp + base.events.anyLineBonus * 35, 1e-12);
}

TEST(ExactReportTest, EveryLineCountHasTheSameReturn) {
  const ThreeReelMath m = test::Reelhaven();
  const double rtp = Report(m).rtp;
  double previousHit = 0;
  for (int lines = 1; lines <= static_cast<int>(m.lineNumbers.size()); ++lines) {
    PlaySettings s;
    s.lines = lines;
    const ExactReport r = Report(m, s);
    EXPECT_NEAR(r.rtp, rtp, 1e-12) << lines << " lines";
    EXPECT_GT(r.events.anyLinePays, previousHit) << lines << " lines";  // more lines, more hits
    previousHit = r.events.anyLinePays;
  }
}

TEST(ExactReportTest, ShippedMachineIsTuned) {
  const ExactReport r = Report(test::Reelhaven());
  EXPECT_GE(r.rtp, 0.90);
  EXPECT_LE(r.rtp, 0.97);
  EXPECT_GE(r.events.anyLinePays, 0.25);  // a hit on about one spin in four or more, all lines
  EXPECT_GE(r.events.anyLineBonus, 1.0 / 400);  // a bonus game now and then with all lines
  EXPECT_LE(r.rtpWithPickBonus, 1.0);
}

TEST(ExactReportTest, MoreBonusMakesTheBonusSymbolMostCommon) {
  ThreeReelMath m = test::Reelhaven();
  m.frequencies[static_cast<size_t>(m.bonusIconID)] = 3;  // Rare, so that the boost shows
  PlaySettings s;
  s.moreBonus = true;
  EXPECT_GT(Report(m, s).events.anyLineBonus, Report(m).events.anyLineBonus);
  m.frequencies[static_cast<size_t>(m.bonusIconID)] = 0;
  EXPECT_NEAR(Report(m, s).rtp, Report(m).rtp, 1e-15);
}

}  // namespace
}  // namespace sv
