// The seeded random source: ranges, ends and determinism.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace sv {
namespace {

// With a fixed seed the result repeats on each run, and 20000 draws over 11 values leave
// practically no chance that an even spread misses one.
TEST(RandomTest, IntegerRangeExcludesItsUpperBoundAndReachesEveryValue) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const int v = r.Range(0, 11);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 11);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its lower end";
  EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
  Random r(9);
  // Both start at the wrong end, so the first draws pull them apart.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Value();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float f = r.Range(0.0f, 9.99f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 9.99f);
  }
  // Evenly spread, 200000 draws put about 20 within 1e-4 of each end, so closeness is demanded and
  // an exact 0 or 1 is not.
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOther) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.Next();
    EXPECT_EQ(x, b.Next());
    // Two seeds may agree on single draws, so one difference in 100 is enough.
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace sv
