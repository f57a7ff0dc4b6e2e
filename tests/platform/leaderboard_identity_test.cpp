/*
 * Checks how a leaderboard player's identity is read from a registration answer, kept in the
 * preference store, forgotten and turned into a header. The form of id and token is checked when
 * the answer arrives, and a damaged token is also caught on loading, where it counts as no player.
 * Id, token and own name belong together: storing a new player clears the old name, and forgetting
 * removes all three.
 */
#include "platform/leaderboard_identity.h"

#include <gtest/gtest.h>

#include "platform/pref_store.h"

namespace sv {
namespace {

const std::string kId = "0123456789abcdef01234567";
const std::string kToken = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// Nothing is escaped here, which lets a row place JSON escapes inside a value.
std::string Answer(const std::string& id, const std::string& token) {
  return R"({"player":")" + id + R"(","token":")" + token + R"("})";
}

// Only lower-case hex of the agreed lengths is taken: the token goes into a header line.
TEST(LeaderboardIdentity, RegistrationAnswers) {
  struct Row {
    const char* what;
    std::string body;
    bool usable;
  };
  // The line break row drops two digits before adding the escapes, so the decoded token still has
  // 64 characters and fails for what they are, not for its length.
  const Row rows[] = {
      {"well formed", Answer(kId, kToken), true},
      {"extra fields", R"({"player":")" + kId + R"(","token":")" + kToken + R"(","x":1})", true},
      {"upper-case token", Answer(kId, std::string(64, 'A')), false},
      {"short token", Answer(kId, kToken.substr(1)), false},
      {"long id", Answer(kId + "0", kToken), false},
      {"line break in the token", Answer(kId, kToken.substr(2) + "\\r\\n"), false},
      {"number id", R"({"player":7,"token":")" + kToken + R"("})", false},
      {"no token", R"({"player":")" + kId + R"("})", false},
      {"not json", "created", false},
      {"array", "[]", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const auto identity = ReadRegistrationAnswer(row.body);
    ASSERT_EQ(identity.has_value(), row.usable);
    if (!identity) continue;
    EXPECT_EQ(identity->playerId, kId);
    EXPECT_EQ(identity->token, kToken);
  }
}

TEST(LeaderboardIdentity, StoredLoadedAndForgotten) {
  MemoryPrefStore prefs;
  EXPECT_FALSE(LoadIdentity(prefs));
  // A name left by an earlier player. If it survived the store below, lookups would mark it as the
  // new player's own.
  prefs.SetString(kPlayerOwnNameKey, "Old");
  StoreIdentity(prefs, {kId, kToken});
  EXPECT_FALSE(prefs.HasKey(kPlayerOwnNameKey)) << "a new player owns no name yet";
  const auto loaded = LoadIdentity(prefs);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->playerId, kId);
  EXPECT_EQ(loaded->token, kToken);
  EXPECT_EQ(prefs.Describe(kPlayerTokenKey), "<secret>");
  EXPECT_EQ(prefs.Describe(kPlayerIdKey), kId);

  // The id stays valid here, so the token has to be checked in its own right.
  prefs.SetString(kPlayerTokenKey, "damaged");
  EXPECT_FALSE(LoadIdentity(prefs)) << "a damaged token counts as none";

  // Stores a good token again, so that all three keys are present before ForgetIdentity has to
  // remove them.
  StoreIdentity(prefs, {kId, kToken});
  prefs.SetString(kPlayerOwnNameKey, "Ann");
  ForgetIdentity(prefs);
  for (const char* key : {kPlayerIdKey, kPlayerTokenKey, kPlayerOwnNameKey}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  EXPECT_EQ(BearerHeader(kToken), (std::pair<std::string, std::string>{"Authorization", "Bearer " + kToken}));
}

}  // namespace
}  // namespace sv
