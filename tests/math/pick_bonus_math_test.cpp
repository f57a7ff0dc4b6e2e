#include "math/pick_bonus_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace sv {
namespace {

TEST(PickBonusMathTest, ExpectedPrizeAndSpread) {
  struct Case {
    std::vector<float> factors;
    int picks;
    float bet;
    double expected, stdDev, min, max;
    std::vector<std::pair<double, double>> distribution;
  };
  // A prize is the sum of the opened factors times the bet, so 5, 10 and 20 at bet 2 pay 70. For
  // two of 1 to 4 the squared distances from the mean 5 add up to 10 over six pairs, hence the
  // deviation sqrt(5/3).
  const Case cases[] = {
      // Three picks of three chests open them all.
      {{5, 10, 20}, 3, 2, 70, 0, 70, 70, {{70, 1}}},
      // Two of 1, 2, 3, 4: six equally likely pairs.
      {{1, 2, 3, 4}, 2, 1, 5, std::sqrt(5.0 / 3), 3, 7, {{3, 1.0 / 6}, {4, 1.0 / 6}, {5, 2.0 / 6}, {6, 1.0 / 6}, {7, 1.0 / 6}}},
      // More picks than chests open every chest.
      {{1, 2}, 3, 3, 9, 0, 9, 9, {{9, 1}}},
      {{}, 3, 1, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    const PickBonusFigures f = ComputePickBonus(c.factors, c.picks, c.bet);
    const std::string name = ::testing::PrintToString(c.factors);
    EXPECT_NEAR(f.expected, c.expected, 1e-12) << name;
    EXPECT_NEAR(f.stdDev, c.stdDev, 1e-12) << name;
    EXPECT_EQ(f.min, c.min) << name;
    EXPECT_EQ(f.max, c.max) << name;
    ASSERT_EQ(f.distribution.size(), c.distribution.size()) << name;
    // Entries are compared by index, so the distribution must be in ascending order with equal
    // sums merged, as 1+4 and 2+3 are in the 5.
    for (size_t i = 0; i < c.distribution.size(); ++i) {
      EXPECT_EQ(f.distribution[i].first, c.distribution[i].first) << name;
      EXPECT_NEAR(f.distribution[i].second, c.distribution[i].second, 1e-12) << name;
    }
  }
}

TEST(PickBonusMathTest, DrawsPickDistinctChests) {
  Random random(4);
  std::vector<float> scratch;
  const std::vector<float> factors = {1, 2, 3, 4};
  std::map<double, int> seen;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++seen[DrawPickBonus(random, factors, 2, 1, scratch)];
  // The sums of two different chests, in the proportions of the six pairs.
  const PickBonusFigures f = ComputePickBonus(factors, 2, 1);
  // Opening one chest twice would add sums such as 1+1 = 2 or 4+4 = 8 and make this count too
  // large.
  ASSERT_EQ(seen.size(), f.distribution.size());
  for (const auto& [sum, p] : f.distribution)
    EXPECT_NEAR(seen[sum], kDraws * p, 5 * std::sqrt(kDraws * p * (1 - p))) << "sum " << sum;
  // Two picks of two chests leave nothing to chance: (7 + 100) * 2 = 214. The scratch vector still
  // comes from draws with four chests, so reuse at another size is covered too.
  EXPECT_EQ(DrawPickBonus(random, std::vector<float>{7, 100}, 2, 2, scratch), 214);
}

// Every draw sequence of the chests' shuffle (for n from the last chest down to 1, swap chest n with
// one of the chests before it) is equally likely; the player opens the chests that held the
// smallest factors before it.
double LastSmallestByEveryShuffle(std::vector<float> chests, int picks, float bet) {
  std::vector<size_t> order(chests.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return chests[a] < chests[b]; });
  double total = 0;
  int shuffles = 0;
  std::function<void(std::vector<float>, size_t)> draw = [&](std::vector<float> c, size_t n) {
    if (n == 0) {
      for (int i = 0; i < picks; ++i) total += static_cast<double>(c[order[static_cast<size_t>(i)]] * bet);
      ++shuffles;
      return;
    }
    for (size_t k = 0; k < n; ++k) {
      std::vector<float> next = c;
      std::swap(next[n], next[k]);
      draw(next, n - 1);
    }
  };
  draw(chests, chests.size() - 1);
  return total / shuffles;
}

TEST(PickBonusMathTest, OpeningTheChestsThatLastHeldTheSmallestFactorsPaysMore) {
  struct Case {
    std::vector<float> chests;  // factors in chest order before the shuffle
    int picks;
    float bet;
  };
  const Case cases[] = {{{12, 3, 8, 5, 10}, 2, 1}, {{3, 5, 8, 10, 12, 15}, 3, 2}, {{1, 2}, 1, 3}, {{4, 1, 9}, 3, 1}};
  for (const Case& c : cases) {
    const double expected = ShuffleAwarePickExpected(c.chests, c.picks, c.bet);
    EXPECT_NEAR(expected, LastSmallestByEveryShuffle(c.chests, c.picks, c.bet), 1e-9) << ::testing::PrintToString(c.chests);
    if (c.picks < static_cast<int>(c.chests.size())) {
      EXPECT_GT(expected, ComputePickBonus(c.chests, c.picks, c.bet).expected) << "the blind player gets less";
    }
  }
}

}  // namespace
}  // namespace sv
