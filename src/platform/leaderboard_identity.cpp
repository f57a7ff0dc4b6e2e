/*
 * Reads, stores and forgets the player identity that posts are sent with. An identity from a
 * registration answer and one from the preference store pass the same format check, so callers get
 * either two well-formed values or nothing. Storing and forgetting both also drop the remembered
 * name, which belongs to one player only.
 */
#include "platform/leaderboard_identity.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/pref_store.h"

namespace sv {
namespace {

constexpr size_t kPlayerIdLength = 24;
constexpr size_t kTokenLength = 64;
constexpr size_t kMaxAnswerBytes = 4096;

// Only these characters ever reach a header line, so a hostile answer cannot add one.
bool IsLowerHex(std::string_view text, size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<LeaderboardIdentity> Checked(LeaderboardIdentity identity) {
  // Both parts must pass; a good id with a bad token counts as no identity.
  if (!IsLowerHex(identity.playerId, kPlayerIdLength) || !IsLowerHex(identity.token, kTokenLength))
    return std::nullopt;
  return identity;
}

}  // namespace

std::optional<LeaderboardIdentity> ReadRegistrationAnswer(std::string_view body) {
  if (body.size() > kMaxAnswerBytes) return std::nullopt;
  const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  const auto player = root.find("player");
  const auto token = root.find("token");
  if (player == root.end() || token == root.end() || !player->is_string() || !token->is_string())
    return std::nullopt;
  return Checked({player->get<std::string>(), token->get<std::string>()});
}

std::optional<LeaderboardIdentity> LoadIdentity(const PrefStore& prefs) {
  if (!prefs.HasKey(kPlayerIdKey) || !prefs.HasKey(kPlayerTokenKey)) return std::nullopt;
  // A damaged stored value reads as missing, so the client's next submit registers anew unless the
  // service has no players.
  return Checked({prefs.GetString(kPlayerIdKey), prefs.GetString(kPlayerTokenKey)});
}

// Storing the same identity twice would erase a name recorded in between, which is why the client
// compares player ids first.
void StoreIdentity(PrefStore& prefs, const LeaderboardIdentity& identity) {
  prefs.SetString(kPlayerIdKey, identity.playerId);
  prefs.SetString(kPlayerTokenKey, identity.token);
  prefs.DeleteKey(kPlayerOwnNameKey);  // a new player owns no name yet
}

void ForgetIdentity(PrefStore& prefs) {
  prefs.DeleteKey(kPlayerIdKey);
  prefs.DeleteKey(kPlayerTokenKey);
  prefs.DeleteKey(kPlayerOwnNameKey);
}

std::pair<std::string, std::string> BearerHeader(const std::string& token) {
  return {"Authorization", "Bearer " + token};
}

}  // namespace sv
