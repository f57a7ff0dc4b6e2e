// Whose address a request is: forwarding headers are believed from trusted proxies only, read from
// the nearest hop back.
#include "server/client_address.h"

#include <gtest/gtest.h>

namespace sv::server::testing {
namespace {

TEST(ClientAddress, TrustedProxiesNameTheClientOthersAreIgnored) {
  // The results are dereferenced unchecked, so each text here must parse. The /32 fixes the first
  // two groups, 2001:db8, which is why the rows can use 2001:db9 addresses as untrusted IPv6
  // clients.
  const std::vector<AddressBlock> trusted = {*ParseBlock("10.0.0.0/8"), *ParseBlock("127.0.0.1"),
                                             *ParseBlock("2001:db8::/32")};
  struct Case {
    const char* name;
    std::string peer;
    // An empty string stands for a header that was not sent.
    std::string forwarded, xForwardedFor;
    std::string client;
  };
  const std::vector<Case> cases = {
      {"no proxy, no header", "198.51.100.7", "", "", "198.51.100.7"},
      {"an untrusted peer's header is ignored", "198.51.100.7", "", "203.0.113.1", "198.51.100.7"},
      {"an untrusted peer's Forwarded is ignored", "198.51.100.7", "for=203.0.113.1", "", "198.51.100.7"},
      {"a trusted proxy names the client", "127.0.0.1", "", "203.0.113.1", "203.0.113.1"},
      {"what the client itself sent is passed over", "127.0.0.1", "", "6.6.6.6, 203.0.113.1", "203.0.113.1"},
      {"trusted hops are skipped", "10.1.1.1", "", "203.0.113.1, 10.2.2.2", "203.0.113.1"},
      {"a hop with a port", "127.0.0.1", "", "203.0.113.1:4711", "203.0.113.1"},
      {"an IPv6 hop", "127.0.0.1", "", "2001:db9::5", "2001:db9::5"},
      {"a trusted proxy without a header", "127.0.0.1", "", "", "127.0.0.1"},
      {"a hop that is no address ends the walk", "10.1.1.1", "", "203.0.113.1, garbage, 10.2.2.2", "10.2.2.2"},
      {"every hop trusted: the farthest", "127.0.0.1", "", "10.3.3.3, 10.2.2.2", "10.3.3.3"},
      {"Forwarded for=", "127.0.0.1", "for=203.0.113.1;proto=https", "", "203.0.113.1"},
      {"Forwarded before X-Forwarded-For", "127.0.0.1", "for=203.0.113.1", "198.51.100.9", "203.0.113.1"},
      {"Forwarded IPv6 in quotes with a port", "127.0.0.1", "For=\"[2001:db9::17]:4711\"", "", "2001:db9::17"},
      {"Forwarded, several elements", "10.1.1.1", "for=6.6.6.6, for=203.0.113.1;by=10.1.1.1, for=10.2.2.2", "",
       "203.0.113.1"},
      {"Forwarded unknown", "127.0.0.1", "for=unknown", "", "127.0.0.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientAddress(c.peer, {c.forwarded, c.xForwardedFor}, trusted), c.client) << c.name;
  }
  EXPECT_EQ(ClientAddress("127.0.0.1", {"", "203.0.113.1"}, {}), "127.0.0.1") << "no proxy trusted at all";
}

}  // namespace
}  // namespace sv::server::testing
