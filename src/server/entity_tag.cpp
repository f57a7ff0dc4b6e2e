/*
 * Hashes a body into a quoted tag and searches an If-None-Match list for such a tag, comparing
 * text only.
 */
#include "server/entity_tag.h"

#include <cstdint>
#include <cstdio>

namespace sv::server {
namespace {

// 64-bit FNV-1a: stable across processes and builds, unlike std::hash.
uint64_t Fingerprint(std::string_view bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Without the cast, a byte above 127 could be sign-extended and change the upper bits of the
    // hash too.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string EntityTag(std::string_view body) {
  char text[32];
  // Zero padding fixes the length at 21 characters, well within the buffer.
  std::snprintf(text, sizeof text, "\"sv-%016llx\"", static_cast<unsigned long long>(Fingerprint(body)));
  return text;
}

bool TagMatches(std::string_view ifNoneMatch, std::string_view tag) {
  while (!ifNoneMatch.empty()) {
    const size_t comma = ifNoneMatch.find(',');
    // Without a comma, substr takes all that is left.
    std::string_view one = Trimmed(ifNoneMatch.substr(0, comma));
    if (one == "*") return true;
    if (one.substr(0, 2) == "W/") one.remove_prefix(2);
    if (one == tag) return true;
    if (comma == std::string_view::npos) break;
    ifNoneMatch.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace sv::server
