/*
 * Makes player credentials and checks them later. MakePlayer draws the random parts and derives
 * the selector and the hash from them. For a request, BearerToken extracts a well-formed token
 * from the header, TokenSelector gives the key that finds the record, and TokenMatches hashes the
 * token with the record's salt and compares the result.
 */
#include "server/player_token.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace sv::server {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr std::string_view kBearer = "Bearer ";

std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first, so the byte 0xa7 becomes "a7".
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xf];
  }
  return out;
}

bool IsLowerHex(std::string_view text, size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string RandomHex(size_t count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes from the system");
  return Hex(bytes.data(), count);
}

NewPlayer MakePlayer(int64_t createdUnix) {
  NewPlayer made;
  // Two characters come from each byte, so the lengths are halved: 32 bytes for the token, 12 for
  // the id.
  made.token = RandomHex(kPlayerTokenLength / 2);
  made.record.id = RandomHex(kPlayerIdLength / 2);
  made.record.selector = TokenSelector(made.token);
  made.record.salt = RandomHex(kSaltBytes);
  // Needs the salt and the token set above; TokenMatches must be able to repeat exactly this call.
  made.record.tokenHash = TokenHash(made.record.salt, made.token);
  made.record.createdUnix = createdUnix;
  return made;
}

std::optional<std::string> BearerCredential(const std::optional<std::string>& authorization) {
  // The match is case-sensitive and includes the space. A header shorter than the prefix simply
  // compares unequal.
  if (!authorization || authorization->compare(0, kBearer.size(), kBearer) != 0) return std::nullopt;
  return authorization->substr(kBearer.size());
}

std::optional<std::string> BearerToken(const std::optional<std::string>& authorization) {
  std::optional<std::string> token = BearerCredential(authorization);
  if (!token || !IsLowerHex(*token, kPlayerTokenLength)) return std::nullopt;
  return token;
}

bool IsPlayerId(std::string_view text) { return IsLowerHex(text, kPlayerIdLength); }

std::string TokenSelector(const std::string& token) { return token.substr(0, kTokenSelectorLength); }

std::string TokenHash(const std::string& salt, const std::string& token) {
  // The salt goes in as its hexadecimal text, not as decoded bytes. Changing this or the order
  // would make the stored hashes stop matching.
  const std::string input = salt + token;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, length);
}

bool TokenMatches(const PlayerRecord& player, const std::string& token) {
  return SameSecret(TokenHash(player.salt, token), player.tokenHash);
}

bool SameSecret(const std::string& a, const std::string& b) {
  const size_t n = std::max(a.size(), b.size());
  // Unequal lengths count as a difference from the start, so "ab" and "abc" differ whatever the
  // loop finds. The loop runs over the longer string and collects differing bits without leaving
  // early.
  unsigned difference = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    difference |= x ^ y;
  }
  return difference == 0;
}

}  // namespace sv::server
