/*
 * Checks how network reachability is decided, without touching the machine's real interfaces.
 * InterfaceList builds the linked list that getifaddrs would return, and HasActiveInterface walks
 * it from head(). The caching test replaces both the probe and the clock with lambdas, so time
 * moves only when the test moves it. The last test covers the variant whose answer is set by hand.
 */
#include "platform/reachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace sv {
namespace {

using namespace std::chrono_literals;

// A hand-built getifaddrs list. Its nodes point into the object, so it is neither copied nor moved.
class InterfaceList {
 public:
  struct Entry {
    const char* name;
    unsigned flags;
    sa_family_t family;  // AF_UNSPEC: no address at all
  };

  // Both vectors get their full size before any pointer is taken. Growing them inside the loop
  // could move the elements and leave ifa_next and ifa_addr dangling.
  explicit InterfaceList(const std::vector<Entry>& entries)
      : nodes_(entries.size()), addresses_(entries.size()) {
    for (size_t i = 0; i < entries.size(); ++i) {
      ifaddrs& node = nodes_[i];
      // ifa_name is a plain char pointer, hence the cast. The text is not copied, so it must
      // outlive the list; the tests pass literals.
      node.ifa_name = const_cast<char*>(entries[i].name);
      node.ifa_flags = entries[i].flags;
      addresses_[i].ss_family = entries[i].family;
      node.ifa_addr = entries[i].family == AF_UNSPEC ? nullptr
                                                     : reinterpret_cast<sockaddr*>(&addresses_[i]);
      node.ifa_next = i + 1 < entries.size() ? &nodes_[i + 1] : nullptr;
    }
  }
  // A copy's nodes would still point into the source object's vectors.
  InterfaceList(const InterfaceList&) = delete;
  InterfaceList& operator=(const InterfaceList&) = delete;

  // data() of an empty vector need not be null, while an empty interface list is a null head.
  const ifaddrs* head() const { return nodes_.empty() ? nullptr : nodes_.data(); }

 private:
  std::vector<ifaddrs> nodes_;
  std::vector<sockaddr_storage> addresses_;
};

TEST(ReachabilityTest, OnlyAnUpRunningNonLoopbackInterfaceWithAnAddressCounts) {
  // The cases below drop one of the two flags at a time to show that both are needed.
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* name;
    std::vector<InterfaceList::Entry> entries;
    bool reachable;
  };
  const std::vector<Case> cases = {
      {"no interfaces", {}, false},
      {"loopback only", {{"lo", kUp | IFF_LOOPBACK, AF_INET}, {"lo", kUp | IFF_LOOPBACK, AF_INET6}},
       false},
      {"ethernet with IPv4", {{"lo", kUp | IFF_LOOPBACK, AF_INET}, {"eth0", kUp, AF_INET}}, true},
      {"ethernet with IPv6 only", {{"eth0", kUp, AF_INET6}}, true},
      {"ethernet down", {{"eth0", IFF_RUNNING, AF_INET}}, false},
      {"ethernet up without carrier", {{"eth0", IFF_UP, AF_INET}}, false},
      {"link-layer entry only", {{"eth0", kUp, AF_PACKET}}, false},
      {"entry without address", {{"tun0", kUp, AF_UNSPEC}}, false},
  };
  for (const Case& c : cases) {
    const InterfaceList list(c.entries);
    EXPECT_EQ(HasActiveInterface(list.head()), c.reachable) << c.name;
  }
}

TEST(ReachabilityTest, InterfaceAnswerIsCachedForTheGivenTime) {
  int probes = 0;
  bool up = true;
  auto now = InterfaceReachability::Clock::time_point{};
  // The lambdas capture by reference, so later changes to up and now reach the object without
  // rebuilding it.
  InterfaceReachability reachability([&] { ++probes; return up; }, [&] { return now; }, 2s);

  EXPECT_TRUE(reachability.IsReachable());
  up = false;
  now += 1900ms;
  EXPECT_TRUE(reachability.IsReachable()) << "still the cached answer";
  EXPECT_EQ(probes, 1);
  // 1900 ms + 100 ms is exactly the 2 s limit, so an answer of that age already counts as expired.
  now += 100ms;
  EXPECT_FALSE(reachability.IsReachable()) << "cache expired after 2 s";
  EXPECT_EQ(probes, 2);
}

TEST(ReachabilityTest, FixedReachabilityReportsWhatItIsTold) {
  FixedReachability reachability(false);
  EXPECT_FALSE(reachability.IsReachable());
  reachability.Set(true);
  EXPECT_TRUE(reachability.IsReachable());
}

}  // namespace
}  // namespace sv
