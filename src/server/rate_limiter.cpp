/*
 * Refills each bucket from the time passed since its last use, so no timer runs, with one mutex
 * around the whole table.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace sv::server {
namespace {
constexpr size_t kPruneAbove = 10'000;  // addresses kept before full buckets are dropped
}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kPruneAbove) ForgetRefilled(now);
  auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& b = it->second;
  const double elapsed = std::chrono::duration<double>(now - b.updated).count();
  // With 5 per second and a burst of 20, an emptied bucket holds 2.5 tokens half a second later.
  b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * perSecond_);
  b.updated = std::max(b.updated, now);
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

size_t RateLimiter::trackedAddresses() const {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimiter::ForgetRefilled(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& item) {
    const double elapsed = std::chrono::duration<double>(now - item.second.updated).count();
    // A full bucket answers like a new one, so dropping it loses nothing.
    return item.second.tokens + elapsed * perSecond_ >= burst_;
  });
}

}  // namespace sv::server
