/*
 * Drives RateLimiter with time points passed in by the test, so refills are checked exactly and
 * without sleeping.
 */
#include "server/rate_limiter.h"

#include <gtest/gtest.h>

namespace sv::server {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, BurstThenRefillPerAddress) {
  RateLimiter limiter(2, 3);  // 2 a second, 3 at once
  const auto t0 = RateLimiter::Clock::time_point{} + 1h;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", t0)) << i;
  EXPECT_FALSE(limiter.Allow("a", t0));
  EXPECT_TRUE(limiter.Allow("b", t0)) << "another address has its own bucket";
  // At 2 a second a token takes 500 ms, so 400 ms gives only 0.8 of one. The refused call must not
  // lose that part, as the call 100 ms later passes.
  EXPECT_FALSE(limiter.Allow("a", t0 + 400ms));
  EXPECT_TRUE(limiter.Allow("a", t0 + 500ms));
  EXPECT_FALSE(limiter.Allow("a", t0 + 500ms));
  // A long pause refills only up to the burst.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", t0 + 1h)) << i;
  EXPECT_FALSE(limiter.Allow("a", t0 + 1h));
}

TEST(RateLimiter, ManyAddressesDoNotGrowTheTableForEver) {
  RateLimiter limiter(100, 1);
  const auto t0 = RateLimiter::Clock::time_point{} + 1h;
  // One new address a millisecond; a bucket here is full again after 10 ms, so forgetting it
  // changes no answer.
  for (int i = 0; i < 50'000; ++i) limiter.Allow("10.0." + std::to_string(i), t0 + std::chrono::milliseconds(i));
  EXPECT_LT(limiter.trackedAddresses(), 20'000u);
}

}  // namespace
}  // namespace sv::server
