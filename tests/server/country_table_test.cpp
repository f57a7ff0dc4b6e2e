/*
 * Checks how a country table turns a client address into a country and a consent digit, and which
 * address blocks the parser accepts.
 */
#include "server/country_table.h"

#include <gtest/gtest.h>

namespace sv::server {
namespace {

CountryTable Table() {
  CountryTable t;
  t.ranges = {{*ParseBlock("10.0.0.0/8"), "FR"},
              {*ParseBlock("10.1.0.0/16"), "IT"},  // never reached: the first block wins
              {*ParseBlock("203.0.113.7"), "JP"},
              {*ParseBlock("2001:db8::/32"), "NL"},
              {*ParseBlock("0.0.0.0/0"), "BR"}};
  t.loopbackCountry = "DE";
  t.unknownCountry = "US";
  // Membership here sets the digit after the bar: FR gives "FR|1", while JP is absent and gives
  // "JP|0".
  t.consentCountries = {"DE", "FR", "NL", "IT"};
  return t;
}

TEST(CountryTable, AddressesMapToAnswers) {
  const CountryTable t = Table();
  struct Row {
    const char* address;
    const char* answer;
  };
  const Row rows[] = {
      {"127.0.0.1", "DE|1"},        {"127.9.9.9", "DE|1"},      {"::1", "DE|1"},
      {"::ffff:127.0.0.1", "DE|1"}, {"10.1.2.3", "FR|1"},       {"::ffff:10.200.0.1", "FR|1"},
      {"203.0.113.7", "JP|0"},      {"203.0.113.8", "BR|0"},    {"2001:db8:1::5", "NL|1"},
      {"2001:db9::1", "US|0"},      {"not an address", "US|0"}, {"", "US|0"},
  };
  for (const Row& row : rows) EXPECT_EQ(t.Answer(row.address), row.answer) << row.address;
}

TEST(CountryTable, BlocksParseOrFail) {
  for (const char* good : {"10.0.0.0/8", "0.0.0.0/0", "1.2.3.4", "1.2.3.4/32", "::/0", "fe80::/10", "::1/128"}) {
    EXPECT_TRUE(ParseBlock(good).has_value()) << good;
  }
  // The prefix may not exceed the address width, 32 bits for IPv4 and 128 for IPv6, so /33 and
  // /129 fail.
  for (const char* bad : {"10.0.0.0/33", "::/129", "10.0.0/8", "10.0.0.0/", "10.0.0.0/x", "10.0.0.0/-1", "hello"}) {
    EXPECT_FALSE(ParseBlock(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace sv::server
