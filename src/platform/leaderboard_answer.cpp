/*
 * Turns a JSON answer into leaderboard entries ready to display. ReadObject refuses bodies that
 * are too large or not an object, then ReadEntry checks an entry's numbers and passes its texts
 * through SafeToShow. A bad entry is dropped from a top list, but makes a single-entry answer fail
 * as a whole.
 */
#include "platform/leaderboard_answer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sv {
namespace {

using nlohmann::json;

constexpr size_t kMaxAnswerBytes = 1 << 20;  // larger answers are refused unread
constexpr size_t kMaxNameShown = 24;
constexpr size_t kMaxTextShown = 48;
constexpr size_t kMaxDateShown = 32;
constexpr int64_t kMaxValue = 2147483647;

// Length of the UTF-8 sequence starting with `lead`, 0 when `lead` cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // Leads 0xC0 and 0xC1 could only encode values that fit in one byte, and leads above 0xF4 would
  // pass 0x10FFFF.
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

// Call only after Continues has succeeded, as the reads are unchecked. Bytes C3 A9 give 0x03
// shifted left by 6, joined with 0x29: 0xE9.
char32_t Decode(std::string_view s, size_t at, size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(s[at]) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return c;
}

bool Continues(std::string_view s, size_t at, size_t length) {
  if (at + length > s.size()) return false;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

bool Shown(char32_t c, size_t length) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // A value too small for its length is an overlong form: E0 80 80 decodes to 0, below the 0x800
  // that three bytes require.
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069)) return false;
  // The mask refuses the last two code points of each plane, such as 0x1FFFF.
  return c != 0xFEFF && (c & 0xFFFE) != 0xFFFE;
}

std::optional<int32_t> Bounded(const json& e, const char* key, int64_t low, bool required) {
  // A missing optional number reads as 0, but one present with a wrong type or range still spoils
  // the entry.
  if (!e.contains(key)) return required ? std::nullopt : std::optional<int32_t>(0);
  const json& v = e[key];
  if (!v.is_number_integer()) return std::nullopt;
  // Tested as unsigned first, because int64_t cannot hold values from 2^63 up.
  if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(kMaxValue)) return std::nullopt;
  const int64_t n = v.get<int64_t>();
  if (n < low || n > kMaxValue) return std::nullopt;
  return static_cast<int32_t>(n);
}

std::string TextField(const json& e, const char* key, size_t maxCharacters) {
  return e.contains(key) && e[key].is_string() ? SafeToShow(e[key].get_ref<const std::string&>(), maxCharacters) : "";
}

std::optional<LeaderboardEntry> ReadEntry(const json& e) {
  if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) return std::nullopt;
  const auto score = Bounded(e, "score", 0, true);
  const auto seconds = Bounded(e, "seconds", 0, false);
  const auto position = Bounded(e, "position", 1, true);
  if (!score || !seconds || !position) return std::nullopt;
  LeaderboardEntry out;
  out.playerName = TextField(e, "name", kMaxNameShown);
  // An empty name is refused because it stands for "no such name" in a result.
  if (out.playerName.empty()) return std::nullopt;
  out.score = *score;
  out.seconds = *seconds;
  out.position = *position;
  out.shortText = TextField(e, "text", kMaxTextShown);
  out.dateText = TextField(e, "date", kMaxDateShown);
  return out;
}

std::optional<json> ReadObject(std::string_view body) {
  if (body.size() > kMaxAnswerBytes) return std::nullopt;
  // The false argument turns exceptions off; bad JSON comes back as a discarded value.
  json root = json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  return root;
}

}  // namespace

std::string SafeToShow(std::string_view text, size_t maxCharacters) {
  std::string out;
  size_t shown = 0;
  // The limit counts characters, not bytes, and a "?" counts as one.
  for (size_t at = 0; at < text.size() && shown < maxCharacters; ++shown) {
    const size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (length && Continues(text, at, length) && Shown(Decode(text, at, length), length)) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      out += '?';
      // A complete but unwanted sequence is skipped whole and leaves one "?". A broken one
      // advances a single byte, so C3 41 becomes "?A" and the letter survives.
      at += std::max<size_t>(1, length && Continues(text, at, length) ? length : 1);
    }
  }
  return out;
}

std::optional<std::vector<LeaderboardEntry>> ReadTopAnswer(std::string_view body) {
  auto root = ReadObject(body);
  if (!root || !root->contains("entries") || !(*root)["entries"].is_array()) return std::nullopt;
  std::vector<LeaderboardEntry> entries;
  for (const json& e : (*root)["entries"]) {
    // Only usable entries count towards the limit, which applies in the service's order, before
    // sorting.
    if (entries.size() == kMaxListEntries) break;
    if (auto entry = ReadEntry(e)) entries.push_back(std::move(*entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
  return entries;
}

std::optional<LeaderboardEntry> ReadEntryAnswer(std::string_view body) {
  auto root = ReadObject(body);
  if (!root || !root->contains("entry")) return std::nullopt;
  const json& e = (*root)["entry"];
  // Null is a valid answer, so it returns a default entry with an empty name, not nullopt.
  if (e.is_null()) return LeaderboardEntry{};
  return ReadEntry(e);
}

}  // namespace sv
