/*
 * Turns a client's textual address into a country code and a consent flag. IPv4 and IPv6 share one
 * 16-byte form, so blocks of both kinds are compared by the same prefix test. ParseBlock makes
 * such blocks from text, and Answer goes through CountryOf, which parses the address, checks for
 * loopback and then walks the ranges in order.
 */
#include "server/country_table.h"

#include <arpa/inet.h>

#include <cstring>

namespace sv::server {
namespace {

Address MappedV4(const uint8_t v4[4]) {
  Address a{};
  a[10] = a[11] = 0xFF;
  std::memcpy(a.data() + 12, v4, 4);
  return a;
}

bool IsMappedV4(const Address& a) {
  for (int i = 0; i < 10; ++i) {
    if (a[i] != 0) return false;
  }
  return a[10] == 0xFF && a[11] == 0xFF;
}

bool IsLoopback(const Address& a) {
  if (IsMappedV4(a)) return a[12] == 127;
  Address one{};
  one[15] = 1;
  return a == one;
}

}  // namespace

std::optional<Address> ParseAddress(const std::string& text) {
  uint8_t v4[4];
  if (inet_pton(AF_INET, text.c_str(), v4) == 1) return MappedV4(v4);
  Address v6{};
  if (inet_pton(AF_INET6, text.c_str(), v6.data()) == 1) return v6;
  return std::nullopt;
}

bool AddressBlock::Contains(const Address& a) const {
  int bits = prefixBits;
  for (size_t i = 0; i < a.size() && bits > 0; ++i, bits -= 8) {
    const uint8_t mask = bits >= 8 ? 0xFF : static_cast<uint8_t>(0xFF << (8 - bits));
    if ((a[i] & mask) != (base[i] & mask)) return false;
  }
  return true;
}

std::optional<AddressBlock> ParseBlock(const std::string& text) {
  const size_t slash = text.find('/');
  auto address = ParseAddress(text.substr(0, slash));
  if (!address) return std::nullopt;
  const bool v4 = text.find(':') == std::string::npos;
  const int width = v4 ? 32 : 128;
  int prefix = width;
  if (slash != std::string::npos) {
    const std::string digits = text.substr(slash + 1);
    // At most three digits and nothing else, so stoi can neither throw nor overflow.
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    prefix = std::stoi(digits);
    if (prefix > width) return std::nullopt;
  }
  return AddressBlock{*address, v4 ? 96 + prefix : prefix};
}

std::string CountryTable::CountryOf(const std::string& clientAddress) const {
  auto address = ParseAddress(clientAddress);
  if (!address) return unknownCountry;
  // Checked before the ranges, so no configured range can override loopback.
  if (IsLoopback(*address)) return loopbackCountry;
  for (const auto& range : ranges) {
    if (range.block.Contains(*address)) return range.country;
  }
  return unknownCountry;
}

std::string CountryTable::Answer(const std::string& clientAddress) const {
  const std::string country = CountryOf(clientAddress);
  return country + (consentCountries.count(country) ? "|1" : "|0");
}

bool IsCountryCode(const std::string& code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace sv::server
