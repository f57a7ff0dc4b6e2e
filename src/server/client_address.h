#pragma once
// The address a request comes from. Behind a reverse proxy the connection comes from the proxy;
// only a peer in the trusted proxies is believed about the client. Its Forwarded header's "for="
// values (RFC 7239), else its X-Forwarded-For list, are read from the nearest hop back: trusted
// proxies are passed over, and the first hop that is not one is the client. A hop that is no
// address ("unknown", an obfuscated name) ends the walk at the proxy that reported it. From a peer
// that is not trusted both headers are ignored: anyone can send them.
#include <string>
#include <string_view>
#include <vector>

#include "server/country_table.h"

namespace sv::server {

struct ForwardedHeaders {
  std::string_view forwarded;      // all Forwarded fields, joined by ","
  std::string_view xForwardedFor;  // all X-Forwarded-For fields, joined by ","
};

std::string ClientAddress(const std::string& peer, const ForwardedHeaders& headers,
                          const std::vector<AddressBlock>& trustedProxies);

}  // namespace sv::server
