/*
 * Checks the exact figures of the pick bonus and the random draw that plays it. Small chest sets
 * with hand-worked sums pin the mean, spread, limits and distribution. The draw is then repeated
 * from a fixed seed and its counts are held against that same computed distribution.
 */
#include "math/pick_bonus_math.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace sv
