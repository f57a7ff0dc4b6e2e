/*
 * Checks BucketSampler in two ways: the probabilities its table really gives are read back and
 * compared with the normalised weights, and a long run of draws is counted against the same kind
 * of target. The read-back carries the tight tolerances, since counting can only resolve errors of
 * the size of its own noise. An empty list of weights ends the process, so that case is a death
 * test.
 */
#include "math/bucket_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "slot/strip_draw.h"
#include "tiny_machines.h"

namespace sv {
namespace {

// Divides by the sum, so {1, 1} becomes {0.5, 0.5}; the weights must not add up to zero.
std::vector<double> Normalised(std::vector<double> p) {
  const double total = std::accumulate(p.begin(), p.end(), 0.0);
  for (double& x : p) x /= total;
  return p;
}

TEST(BucketSamplerTest, DrawsItsTargetUpToTwoToTheMinus44) {
  const std::vector<std::vector<double>> targets = {
      {1},
      {1, 1},
      {0.7, 0, 0.3},                              // a zero entry is never drawn
      {1e-9, 1, 2, 3},                            // a share far below one bucket
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},          // eleven: every boundary cuts a bucket
      {0.25, 0.25, 0.5},                          // boundaries on bucket edges
  };
  for (const std::vector<double>& target : targets) {
    const std::vector<double> drawn = BucketSampler(target).DrawnProbabilities();
    const std::vector<double> p = Normalised(target);
    ASSERT_EQ(drawn.size(), p.size());
    // The allowance is 2 * 2^-44, about 1.1e-13, well below the smallest non-zero share here: 1e-9
    // / 6, about 1.7e-10.
    for (size_t i = 0; i < p.size(); ++i)
      EXPECT_NEAR(drawn[i], p[i], std::ldexp(2.0, -44)) << ::testing::PrintToString(target) << " outcome " << i;
    EXPECT_NEAR(std::accumulate(drawn.begin(), drawn.end(), 0.0), 1.0, 1e-15);
  }
}

TEST(BucketSamplerTest, ReelsOfTheMachinesMatchTheRejectionLoop) {
  for (const ThreeReelMath& m : {test::Reelhaven(), test::OddMachine()})
    for (int reel = 0; reel < 3; ++reel) {
      const std::vector<double> exact = SymbolProbabilities(m.frequencies, reel);
      const std::vector<double> drawn = BucketSampler(exact).DrawnProbabilities();
      for (size_t id = 0; id < exact.size(); ++id)
        EXPECT_NEAR(drawn[id], exact[id], 1e-12) << m.name << " reel " << reel << " symbol " << id;
    }
}

TEST(BucketSamplerTest, DrawsFollowTheDistribution) {
  const std::vector<double> target = {0.5, 1e-4, 0.2, 0.2999};
  const BucketSampler sampler(target);
  Random random(21);
  constexpr int kDraws = 400000;
  std::vector<int> counts(target.size(), 0);
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(sampler.Draw(random.Next(), random))];
  // Five standard deviations of a binomial count, plus one. The 1e-4 outcome expects 40 draws and
  // may miss by about 32.6; the 0.5 outcome expects 200000 and may miss by about 1582.
  for (size_t i = 0; i < target.size(); ++i)
    EXPECT_NEAR(counts[i], kDraws * target[i], 5 * std::sqrt(kDraws * target[i] * (1 - target[i])) + 1) << i;
}

TEST(BucketSamplerDeathTest, NoOutcomesStop) {
  EXPECT_DEATH(BucketSampler(std::vector<double>{}), "check failed: a sampler needs 1 to 255 outcomes");
}

}  // namespace
}  // namespace sv
