/*
 * Turns the text of a service answer into entries or a refusal text, reporting bad input through
 * empty results instead of exceptions. The list and entry readers both parse the body into a JSON
 * object first and then check each entry field by field. The refusal reader tries the same parse
 * but falls back to the raw body.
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

std::optional<int32_t> Bounded(const json& e, const char* key, int64_t low, bool required) {
  // A missing optional number counts as 0, but one that is present with the wrong type, even null
  // or 12.0, makes the entry unusable.
  if (!e.contains(key)) return required ? std::nullopt : std::optional<int32_t>(0);
  const json& v = e[key];
  if (!v.is_number_integer()) return std::nullopt;
  // Tested before the signed conversion, which would turn 18446744073709551615 into -1.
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
  // An empty name is the mark for "no such name", so a real entry must not carry one.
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
  // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
  json root = json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  return root;
}

}  // namespace

std::string RefusalReason(std::string_view body) {
  if (auto root = ReadObject(body)) {
    const auto reason = root->find("error");
    if (reason != root->end() && reason->is_string()) return reason->get<std::string>();
  }
  return std::string(body);
}

std::string ReadRefusal(int status, std::string_view body) {
  if (status < 400 || status > 499) return "";
  std::string why = SafeToShow(RefusalReason(body), kMaxTextShown);
  // Unshowable characters have become "?" by now, so a reason of only those and spaces, or an
  // empty one, gives way to text like "refused (HTTP 403)".
  return why.find_first_not_of(" ?") == std::string::npos ? "refused (HTTP " + std::to_string(status) + ")" : why;
}

std::optional<std::vector<LeaderboardEntry>> ReadTopAnswer(std::string_view body) {
  auto root = ReadObject(body);
  if (!root || !root->contains("entries") || !(*root)["entries"].is_array()) return std::nullopt;
  std::vector<LeaderboardEntry> entries;
  for (const json& e : (*root)["entries"]) {
    // Counts kept entries, so dropped ones use up no room. The cut comes before the sort and
    // follows the service's order.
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
  // Null is a valid answer, unlike nullopt, which the client turns into an error entry.
  if (e.is_null()) return LeaderboardEntry{};
  return ReadEntry(e);
}

}  // namespace sv
