#pragma once
// A per-address limit on writes: each address has a bucket of `burst` tokens that refills at
// `perSecond`; a write takes one token and is refused when none is left. Thread-safe. The table
// forgets addresses whose bucket has refilled, so a flood of addresses cannot grow it for ever.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sv::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

  // Takes a token for `address` at time `now`; false when the address is over its limit.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());
  size_t trackedAddresses() const;

 private:
  struct Bucket {
    double tokens;
    Clock::time_point updated;
  };
  void ForgetRefilled(Clock::time_point now);

  const double perSecond_;
  const double burst_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace sv::server
