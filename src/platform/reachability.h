#pragma once
// Network reachability services: the machine's interfaces, or a fixed answer for tests and
// `--offline` runs.
#include <chrono>
#include <functional>

#include "platform/web.h"

struct ifaddrs;

namespace sv {

// True when `interfaces` (a getifaddrs list) holds an interface that is up and running, is not
// loopback, and has an IPv4 or IPv6 address.
bool HasActiveInterface(const ifaddrs* interfaces);
// HasActiveInterface over the machine's current interfaces; false if they cannot be listed.
bool MachineHasActiveInterface();

// Reachable while the machine has an active non-loopback interface. The answer is cached for
// `cacheFor`, so asking every frame stays cheap.
class InterfaceReachability : public Reachability {
 public:
  using Clock = std::chrono::steady_clock;
  using Probe = std::function<bool()>;
  using Now = std::function<Clock::time_point()>;

  explicit InterfaceReachability(Probe probe = MachineHasActiveInterface, Now now = Clock::now,
                                 Clock::duration cacheFor = std::chrono::seconds(2));

  bool IsReachable() const override;

 private:
  Probe probe_;
  Now now_;
  Clock::duration cacheFor_;
  mutable bool cached_ = false;
  mutable bool hasCached_ = false;
  mutable Clock::time_point checkedAt_{};
};

// Reachable exactly when told so.
class FixedReachability : public Reachability {
 public:
  explicit FixedReachability(bool reachable = true) : reachable_(reachable) {}
  void Set(bool reachable) { reachable_ = reachable; }
  bool IsReachable() const override { return reachable_; }

 private:
  bool reachable_;
};

}  // namespace sv
