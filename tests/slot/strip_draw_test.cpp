#include "slot/strip_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace sv {
namespace {

// Counts of `draws` symbols drawn on `reel`.
std::vector<int> DrawCounts(const std::vector<int>& frequencies, int reel, int draws, uint64_t seed) {
  Random random(seed);
  std::vector<int> counts(frequencies.size(), 0);
  for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(DrawSymbol(random, frequencies, reel))];
  return counts;
}

// Every count within five standard deviations of its binomial expectation.
void ExpectCountsMatch(const std::vector<int>& counts, const std::vector<double>& p, int draws) {
  for (size_t id = 0; id < counts.size(); ++id) {
    const double mean = draws * p[id], sd = std::sqrt(draws * p[id] * (1 - p[id]));
    EXPECT_NEAR(counts[id], mean, 5 * sd + 1e-9) << "symbol " << id;
  }
}

TEST(StripDrawTest, AcceptanceIsProportionalToOneOverFrequencyPlusOne) {
  // MostCommon, Common, LessCommon, Rare, and a last entry that is never drawn.
  const std::vector<int> frequencies = {0, 1, 2, 3, 0};
  constexpr int kDraws = 200000;
  const std::vector<int> counts = DrawCounts(frequencies, 0, kDraws, 3);
  const double total = 1 + 1.0 / 2 + 1.0 / 3 + 1.0 / 4;
  ExpectCountsMatch(counts, {1 / total, 0.5 / total, (1.0 / 3) / total, 0.25 / total, 0}, kDraws);
  EXPECT_EQ(counts[4], 0);
  EXPECT_NEAR(static_cast<double>(counts[3]) / counts[0], 0.25, 0.01);  // Rare is a quarter of MostCommon
}

TEST(StripDrawTest, HighWildsOnlyOnTheMiddleReel) {
  const std::vector<int> frequencies(12, 0);
  constexpr int kDraws = 110000;
  for (int reel = 0; reel < 3; ++reel) {
    const std::vector<int> counts = DrawCounts(frequencies, reel, kDraws, 10 + reel);
    std::vector<double> expected(12, 0);
    for (int id = 0; id < 11; ++id)
      if (reel == kMiddleReel || !MiddleReelOnly(id)) expected[id] = 1;
    const double sum = std::accumulate(expected.begin(), expected.end(), 0.0);
    for (double& e : expected) e /= sum;
    ExpectCountsMatch(counts, expected, kDraws);
    for (int id : {6, 7, 8}) EXPECT_EQ(counts[id] > 0, reel == kMiddleReel) << "reel " << reel << " symbol " << id;
    EXPECT_EQ(counts[11], 0) << "reel " << reel;
  }
}

TEST(StripDrawTest, ExactProbabilitiesFollowTheWeights) {
  const std::vector<int> frequencies = {2, 0, 1, 2, 3, 3, 3, 3, 3, 2, 1, 3};
  for (int reel = 0; reel < 3; ++reel) {
    const std::vector<double> p = SymbolProbabilities(frequencies, reel);
    double weightSum = 0;
    for (int id = 0; id < 11; ++id)
      if (reel == kMiddleReel || !MiddleReelOnly(id)) weightSum += 1.0 / (frequencies[id] + 1);
    for (int id = 0; id < 12; ++id) {
      const bool drawn = id < 11 && (reel == kMiddleReel || !MiddleReelOnly(id));
      EXPECT_NEAR(p[id], drawn ? 1.0 / (frequencies[id] + 1) / weightSum : 0.0, 1e-7) << reel << " " << id;
    }
    EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), 1.0, 1e-12);
    constexpr int kDraws = 300000;
    ExpectCountsMatch(DrawCounts(frequencies, reel, kDraws, 40 + reel), p, kDraws);
  }
}

TEST(StripDrawTest, DegenerateSymbolLists) {
  Random random(1);
  EXPECT_EQ(DrawSymbol(random, {}, 0), 0);
  const std::vector<int> one = {3};
  for (int i = 0; i < 100; ++i) EXPECT_EQ(DrawSymbol(random, one, 2), 0);
  EXPECT_EQ(SymbolProbabilities(one, 0), std::vector<double>{1.0});
  EXPECT_TRUE(SymbolProbabilities({}, 0).empty());
}

TEST(StripDrawTest, BlankStopsAboutHalfTheTime) {
  EXPECT_NEAR(BlankStopProbability(), (9.99 - 5) / 9.99, 1e-6);
  Random random(5);
  constexpr int kDraws = 400000;
  int blanks = 0;
  for (int i = 0; i < kDraws; ++i) {
    const float b = DrawBlankStop(random);
    ASSERT_TRUE(b == 0.f || b == 0.5f);
    blanks += b == 0.5f;
  }
  const double p = BlankStopProbability();
  EXPECT_NEAR(blanks, kDraws * p, 5 * std::sqrt(kDraws * p * (1 - p)));
}

TEST(StripDrawTest, ExactProbabilitiesCountEveryStepOfTheRandomSource) {
  // Value() takes the 2^24 values b / (2^24 - 1); count the accepting ones one by one.
  constexpr uint32_t kSteps = 1u << 24;
  int accepted[4] = {0, 0, 0, 0};
  int blank = 0;
  for (uint32_t b = 0; b < kSteps; ++b) {
    const float v = static_cast<float>(b) / 16777215.0f;
    for (int f = 0; f < 4; ++f) accepted[f] += v < 1.0f / static_cast<float>(f + 1);
    blank += 9.99f * v > 5.f;
  }
  EXPECT_EQ(BlankStopProbability(), static_cast<double>(blank) / kSteps);
  // With two candidates of one frequency each is drawn half the time whatever the frequency;
  // with two frequencies the odds are the ratio of their accepting steps.
  for (int f = 0; f < 4; ++f) {
    const std::vector<double> p = SymbolProbabilities(std::vector<int>{0, f, 0}, 0);
    EXPECT_DOUBLE_EQ(p[1] / p[0], static_cast<double>(accepted[f]) / accepted[0]) << "frequency " << f;
  }
}

TEST(StripDrawTest, ReelStripRepeatsThePreviousFaceAtTheBottom) {
  const std::vector<int> frequencies = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<int> previous = {7, 8, 9};  // top, middle, bottom
  std::vector<int> strip(25, -1);
  Random random(9), replay(9);
  const float blank = DrawReelStrip(random, frequencies, 1, strip, previous);
  EXPECT_EQ(strip[0], 9);  // bottom
  EXPECT_EQ(strip[1], 8);  // middle
  EXPECT_EQ(strip[2], 7);  // top
  // The same random numbers as a blank stop and one draw per position, in that order.
  EXPECT_EQ(blank, DrawBlankStop(replay));
  for (size_t p = 0; p < strip.size(); ++p) {
    const int drawn = DrawSymbol(replay, frequencies, 1);
    if (p >= 3) {
      EXPECT_EQ(strip[p], drawn) << "position " << p;
    }
    EXPECT_NE(strip[p], 11);
  }
  DrawReelStrip(random, frequencies, 0, strip);  // the first build: every position drawn
  for (int id : strip) EXPECT_TRUE(id >= 0 && id < 11 && !MiddleReelOnly(id));
}

}  // namespace
}  // namespace sv
