/*
 * Logs changes of the store's state rather than each call, with the flag and its cause changing
 * together under one mutex.
 */
#include "server/store_watch.h"

namespace sv::server {

void StoreWatch::Failed(const std::string& cause) {
  ++failures_;
  std::lock_guard lock(mutex_);
  down_ = true;
  if (cause == cause_) return;
  cause_ = cause;
  if (log_) log_("storage unavailable: " + cause);
}

void StoreWatch::Answered() {
  if (!down_) return;
  std::lock_guard lock(mutex_);
  // Another thread may have logged the recovery while this one waited for the lock.
  if (!down_) return;
  down_ = false;
  cause_.clear();
  if (log_) log_("storage answers again");
}

std::optional<std::string> StoreWatch::failing() const {
  std::lock_guard lock(mutex_);
  return down_ ? std::optional<std::string>(cause_) : std::nullopt;
}

}  // namespace sv::server
