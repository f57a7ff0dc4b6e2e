/*
 * Checks how player tokens are made, matched against a stored record and read from a request
 * header. A made player has a token to hand out and a record that holds a salt and a hash in its
 * place; matching hashes the presented token with that salt. The cases lean towards near misses,
 * values wrong by one character or by their length.
 */
#include "server/player_token.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace sv::server {
namespace {

TEST(PlayerToken, MadePlayersHaveTheirFormsAndKeepOnlyASaltedHash) {
  std::set<std::string> ids, salts;
  for (int i = 0; i < 20; ++i) {
    const NewPlayer made = MakePlayer(7);
    EXPECT_TRUE(std::regex_match(made.token, std::regex("[0-9a-f]{64}")));
    EXPECT_TRUE(IsPlayerId(made.record.id));
    // The first 16 of the token's 64 characters serve as the key to look the record up by.
    EXPECT_EQ(made.record.selector, made.token.substr(0, 16));
    EXPECT_EQ(made.record.tokenHash, TokenHash(made.record.salt, made.token));
    EXPECT_TRUE(TokenMatches(made.record, made.token));
    EXPECT_EQ(made.record.createdUnix, 7);
    ids.insert(made.record.id);
    salts.insert(made.record.salt);
  }
  EXPECT_EQ(ids.size(), 20u);
  EXPECT_EQ(salts.size(), 20u) << "a salt of its own for each player";
  // SHA-256 over salt then token, as a check against a known value.
  EXPECT_EQ(TokenHash("", ""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Both sides hash the bytes "abc", so no separator or length goes in between salt and token.
  EXPECT_EQ(TokenHash("ab", "c"), TokenHash("", "abc"));
}

TEST(PlayerToken, OnlyItsOwnTokenMatchesAPlayer) {
  const NewPlayer made = MakePlayer(0), other = MakePlayer(0);
  std::string lastChanged = made.token;
  // Keeps the length and the selector, so only the hash can tell this token from the right one.
  lastChanged.back() = lastChanged.back() == 'a' ? 'b' : 'a';
  for (const std::string& wrong : {other.token, lastChanged, made.token.substr(0, 63), made.token + "0",
                                   made.record.tokenHash, std::string()}) {
    EXPECT_FALSE(TokenMatches(made.record, wrong)) << wrong;
  }
}

TEST(PlayerToken, BearerHeaders) {
  const std::string token(64, 'c');
  struct Case {
    std::optional<std::string> header;
    std::optional<std::string> token;
  };
  // The row with two spaces drops one token character, so it is exactly as long as a valid header
  // and must fail on its form.
  const std::vector<Case> cases = {
      {"Bearer " + token, token},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"Bearer", std::nullopt},
      {"Bearer " + token.substr(1), std::nullopt},
      {"Bearer " + token + "c", std::nullopt},
      {"Bearer  " + token.substr(1), std::nullopt},
      {"bearer " + token, std::nullopt},
      {"Basic " + token, std::nullopt},
      {"Bearer " + std::string(64, 'C'), std::nullopt},
      {"Bearer " + std::string(63, 'c') + "g", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BearerToken(c.header), c.token) << c.header.value_or("(none)");
}

TEST(PlayerToken, SameSecretComparesWholeValues) {
  struct Case {
    std::string a, b;
    bool same;
  };
  // The length of 3 keeps the zero byte and the "b" after it; a comparison that stopped at the
  // zero would call this equal to "a".
  for (const Case& c : std::vector<Case>{{"abc", "abc", true}, {"abc", "abd", false}, {"abc", "ab", false},
                                         {"", "", true}, {"", "a", false}, {std::string("a\0b", 3), "a", false}}) {
    EXPECT_EQ(SameSecret(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace sv::server
