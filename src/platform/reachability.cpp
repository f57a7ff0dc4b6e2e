/*
 * Answers whether the machine has a usable network interface by walking the system's interface
 * list, and caches that answer for a set time so callers can ask often.
 */
#include "platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <utility>

namespace sv {
namespace {

bool IsActive(const ifaddrs& entry) {
  const unsigned flags = entry.ifa_flags;
  if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) {
    return false;
  }
  // An entry can come without an address, so this test must precede the read of sa_family.
  if (entry.ifa_addr == nullptr) return false;
  const int family = entry.ifa_addr->sa_family;
  return family == AF_INET || family == AF_INET6;
}

}  // namespace

bool HasActiveInterface(const ifaddrs* interfaces) {
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if (IsActive(*entry)) return true;
  }
  // An empty (null) list also ends here.
  return false;
}

bool MachineHasActiveInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const bool active = HasActiveInterface(interfaces);
  // The list belongs to this function, and only the bool outlives it.
  freeifaddrs(interfaces);
  return active;
}

InterfaceReachability::InterfaceReachability(Probe probe, Now now, Clock::duration cacheFor)
    : probe_(std::move(probe)), now_(std::move(now)), cacheFor_(cacheFor) {}

bool InterfaceReachability::IsReachable() const {
  const Clock::time_point now = now_();
  // hasCached_ forces the first probe, since checkedAt_ holds no real time yet. With a 2 s cache,
  // a probe at 10.0 s serves calls until 12.0 s, when the next call probes again.
  if (!hasCached_ || now - checkedAt_ >= cacheFor_) {
    cached_ = probe_();
    checkedAt_ = now;
    hasCached_ = true;
  }
  return cached_;
}

}  // namespace sv
