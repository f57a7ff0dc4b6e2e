#pragma once
// Preference keys whose values are secrets. The store keeps them like any other value, but no
// printable form of the store (QA prints, warnings about damaged values) ever shows them.
#include <string_view>

namespace sv {

// string. The leaderboard player's token (LeaderboardIdentity).
inline constexpr const char* kPlayerTokenKey = "playerToken";

inline bool IsSecretPrefKey(std::string_view key) { return key == kPlayerTokenKey; }

// What printable forms show in place of a secret value.
inline constexpr const char* kSecretShown = "<secret>";

}  // namespace sv
