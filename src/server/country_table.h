#pragma once
// Which country a client address belongs to, from a configured table of address ranges
// (IPv4 and IPv6 CIDR blocks; IPv4-mapped IPv6 addresses count as IPv4), and whether that
// country must be asked for consent. The answer is "CC|1" (ask) or "CC|0".
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sv::server {

// An address as 16 bytes (IPv4 as its IPv4-mapped IPv6 form).
using Address = std::array<uint8_t, 16>;

std::optional<Address> ParseAddress(const std::string& text);

struct AddressBlock {
  Address base{};
  int prefixBits = 0;  // of the 128; an IPv4 "/n" is stored as 96 + n
  bool Contains(const Address& a) const;
};

// "10.0.0.0/8", "2001:db8::/32", or a single address.
std::optional<AddressBlock> ParseBlock(const std::string& text);

struct CountryRange {
  AddressBlock block;
  std::string country;
};

struct CountryTable {
  std::vector<CountryRange> ranges;      // the first block holding the address wins
  std::string loopbackCountry = "DE";    // 127.0.0.0/8 and ::1 (local test runs)
  std::string unknownCountry = "US";     // addresses no range holds
  std::set<std::string> consentCountries;

  std::string CountryOf(const std::string& clientAddress) const;
  // The country check's answer for a client address.
  std::string Answer(const std::string& clientAddress) const;
};

// A country code: two uppercase letters.
bool IsCountryCode(const std::string& code);

}  // namespace sv::server
