#pragma once
// Watches the store's answers for the log and for /ready: a failure is logged once with its cause
// (again only when the cause changes), the recovery once, and every failure is counted.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "server/request_log.h"

namespace sv::server {

class StoreWatch {
 public:
  explicit StoreWatch(LogSink log) : log_(std::move(log)) {}

  void Failed(const std::string& cause);
  void Answered();
  // The cause of the last failure while the store is failing.
  std::optional<std::string> failing() const;
  uint64_t failures() const { return failures_; }

 private:
  LogSink log_;
  std::atomic<bool> down_{false};
  std::atomic<uint64_t> failures_{0};
  mutable std::mutex mutex_;
  std::string cause_;  // guarded by mutex_
};

}  // namespace sv::server
