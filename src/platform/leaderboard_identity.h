#pragma once
// This install's player on the leaderboard service. The service hands out a player id and a
// token when the client registers; every post then carries "Authorization: Bearer TOKEN", and the
// first player to post a name owns it. Both are kept in the preference store ("playerId" and the
// secret "playerToken"), together with "playerOwnName", the name of this player's last accepted
// post, so a lookup of that name can tell it is this player's own.
#include <optional>
#include <string>
#include <string_view>

#include "platform/secret_pref_keys.h"
#include "platform/web.h"

namespace sv {

class PrefStore;

// string. The player id the service gave this install. W: a registration. R: the client.
inline constexpr const char* kPlayerIdKey = "playerId";
// string. The name of this player's last post the service accepted. W: an accepted post; removed
// with a forgotten identity. R: the client's lookups.
inline constexpr const char* kPlayerOwnNameKey = "playerOwnName";

struct LeaderboardIdentity {
  std::string playerId;  // 24 lower-case hex characters
  std::string token;     // 64 lower-case hex characters; a secret: never logged or shown
};

// The identity from a registration answer {"player": ID, "token": TOKEN}; nullopt when the answer
// is not one or either value is not lower-case hex of its length.
std::optional<LeaderboardIdentity> ReadRegistrationAnswer(std::string_view body);

// The stored identity; nullopt when either part is missing or malformed.
std::optional<LeaderboardIdentity> LoadIdentity(const PrefStore& prefs);
void StoreIdentity(PrefStore& prefs, const LeaderboardIdentity& identity);
// Removes the identity and the name it owned.
void ForgetIdentity(PrefStore& prefs);

// The "Authorization" header that carries `token`.
std::pair<std::string, std::string> BearerHeader(const std::string& token);

}  // namespace sv
