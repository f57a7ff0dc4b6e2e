#pragma once
// What the server counts for /metrics, written in the Prometheus text format: requests by route and
// status, a histogram of their handling time, store errors, requests refused by a limit, and the
// gate's open and waiting connections. Thread-safe.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "server/gated_http_server.h"

namespace sv::server {

// The route a path belongs to, as a metrics label: "/leaderboard/v1/{board}/top" for any board,
// "other" for a path no route serves.
std::string_view RouteOf(std::string_view path);

class ServerMetrics {
 public:
  // Upper bounds of the handling-time buckets, in seconds.
  static constexpr std::array<double, 11> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                       0.05,   0.1,   0.25,   0.5,   1.0};

  void CountRequest(std::string_view route, int status, double seconds);

  // The whole /metrics answer, with the gate's counters, the store's failures and the writes
  // refused by the write limit.
  std::string Render(const GateCounters& gate, uint64_t storeErrors, uint64_t writeLimited) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string_view, int>, uint64_t> requests_;  // guarded by mutex_
  std::array<uint64_t, kBuckets.size() + 1> buckets_{};            // guarded by mutex_; the last is +Inf
  double secondsSum_ = 0;                                          // guarded by mutex_
};

}  // namespace sv::server
