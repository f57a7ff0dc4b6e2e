/*
 * Turns a connection's peer and its forwarding headers into one address by cutting the chosen
 * header into hops and walking them from last to first. The pieces are views into the caller's
 * header text, which must stay alive during the call; the result is a string of its own. The
 * helpers keep no state, so several threads may call in at once.
 */
#include "server/client_address.h"

#include <algorithm>
#include <optional>

namespace sv::server {
namespace {

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  // The <= gives empty text one empty part and keeps the empty part after a final separator: "a,"
  // gives "a" and "".
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find(by, at), text.size());
    parts.push_back(Trim(text.substr(at, end - at)));
    at = end + 1;
  }
  return parts;
}

// Only the first argument is folded, and only A to Z, so the second must already be lowercase.
bool SameLower(std::string_view a, std::string_view lower) {
  return a.size() == lower.size() && std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
         });
}

// A hop as written: "192.0.2.1", "192.0.2.1:8080", "[2001:db8::1]", "[2001:db8::1]:8080" or a bare
// IPv6 address; the address without its port, or nothing.
std::optional<std::string> HopAddress(std::string_view hop) {
  if (hop.size() >= 2 && hop.front() == '"' && hop.back() == '"') hop = hop.substr(1, hop.size() - 2);
  if (!hop.empty() && hop.front() == '[') {
    const size_t close = hop.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    hop = hop.substr(1, close - 1);
  } else if (std::count(hop.begin(), hop.end(), ':') == 1) {
    // One colon means IPv4 with a port; a bare IPv6 address has at least two and stays whole.
    hop = hop.substr(0, hop.find(':'));
  }
  const std::string text(hop);
  return ParseAddress(text) ? std::optional<std::string>(text) : std::nullopt;
}

// The "for=" values of a Forwarded header, in order.
std::vector<std::string_view> ForwardedFor(std::string_view forwarded) {
  std::vector<std::string_view> hops;
  for (std::string_view element : Split(forwarded, ',')) {
    for (std::string_view pair : Split(element, ';')) {
      const size_t equals = pair.find('=');
      if (equals != std::string_view::npos && SameLower(Trim(pair.substr(0, equals)), "for")) {
        hops.push_back(Trim(pair.substr(equals + 1)));
      }
    }
  }
  return hops;
}

bool Trusted(const std::string& address, const std::vector<AddressBlock>& trusted) {
  const auto parsed = ParseAddress(address);
  return parsed && std::any_of(trusted.begin(), trusted.end(), [&](const AddressBlock& b) { return b.Contains(*parsed); });
}

}  // namespace

std::string ClientAddress(const std::string& peer, const ForwardedHeaders& headers,
                          const std::vector<AddressBlock>& trustedProxies) {
  if (!Trusted(peer, trustedProxies)) return peer;
  // A Forwarded header without a "for=" still wins over X-Forwarded-For; the empty list then
  // leaves the peer as the client.
  const std::vector<std::string_view> hops =
      !headers.forwarded.empty() ? ForwardedFor(headers.forwarded) : Split(headers.xForwardedFor, ',');
  std::string client = peer;
  for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
    const auto address = HopAddress(*hop);
    if (!address) break;
    client = *address;
    // With hops C, P and P trusted, the walk passes P and stops at C. If all are trusted, the
    // first hop in the list is returned.
    if (!Trusted(client, trustedProxies)) break;
  }
  return client;
}

}  // namespace sv::server
