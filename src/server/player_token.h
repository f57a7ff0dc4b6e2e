#pragma once
// A player's credentials. The token (64 hexadecimal characters from 32 random bytes) is given to
// the player once and never kept: the store holds its first 16 characters as the selector that
// finds the record, a random salt, and SHA-256 over salt and token, compared in constant time.
#include <optional>
#include <string>
#include <string_view>

#include "server/leaderboard_store.h"

namespace sv::server {

inline constexpr size_t kPlayerIdLength = 24;
inline constexpr size_t kPlayerTokenLength = 64;
inline constexpr size_t kTokenSelectorLength = 16;

struct NewPlayer {
  PlayerRecord record;  // what the store keeps
  std::string token;    // what only the player keeps
};

// `count` random bytes from the operating system as lower-case hexadecimal.
std::string RandomHex(size_t count);
// A fresh id, token, salt and hash, created at `createdUnix`.
NewPlayer MakePlayer(int64_t createdUnix);
// What follows "Bearer " in an Authorization header, or nothing when the header is missing or
// has another scheme.
std::optional<std::string> BearerCredential(const std::optional<std::string>& authorization);
// The player token of "Authorization: Bearer TOKEN", or nothing when the header is missing or malformed.
std::optional<std::string> BearerToken(const std::optional<std::string>& authorization);
// Whether `text` has the form of a player id (24 lower-case hexadecimal characters).
bool IsPlayerId(std::string_view text);
std::string TokenSelector(const std::string& token);
std::string TokenHash(const std::string& salt, const std::string& token);
// Whether `token` is the one `player` was made with, in time that does not depend on where it differs.
bool TokenMatches(const PlayerRecord& player, const std::string& token);
// Compares secrets in time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace sv::server
