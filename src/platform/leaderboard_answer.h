#pragma once
// The leaderboard service's answers, read defensively: JSON of the form
//   top:    {"entries": [ENTRY, ...]}
//   entry:  {"entry": ENTRY} or {"entry": null} (no such name)
//   submit: {"entry": ENTRY, "improved": true}
//   error:  {"error": "REASON"}, or the reason as plain text
//   ENTRY = {"position": 1, "name": "Ann", "score": 120, "seconds": 0, "text": "", "date": "..."}
// An entry whose score or seconds is not an integer in 0..2^31-1, whose position is below 1, or
// whose name is missing is unusable. Texts are made safe to show: control and invisible
// formatting characters and broken UTF-8 become "?", and each text is cut to a bounded length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/safe_text.h"

namespace sv {

// One entry of the board as the leaderboard screen reads it.
struct LeaderboardEntry {
  std::string playerName;  // "" when the service knows no such name
  int32_t score = 0;
  int32_t seconds = 0;
  std::string shortText;
  std::string dateText;
  int32_t position = 0;    // 1-based
  bool error = false;      // the request failed or its answer was unusable
  std::string refusal;     // with `error`: why the service refused the request ("" when it did not)
  bool nameTaken = false;  // with `error`: the service refused the name as another player's
  bool ownName = false;    // a looked-up name this install's player has posted under
};

inline constexpr size_t kMaxListEntries = 1000;  // entries kept from one list answer

// The entries of a top answer, highest score first (ties in the service's order), at most
// kMaxListEntries, unusable entries dropped; nullopt when the answer is not a top answer at all.
std::optional<std::vector<LeaderboardEntry>> ReadTopAnswer(std::string_view body);
// The entry of an entry or submit answer: a name-less entry for "no such name"; nullopt when the
// answer or its entry is unusable.
std::optional<LeaderboardEntry> ReadEntryAnswer(std::string_view body);
// The reason an error answer gives: the "error" text of a {"error": REASON} body, else the body
// itself (as older servers answer), unchanged.
std::string RefusalReason(std::string_view body);
// Why the service refused a request, from an answer of HTTP `status` with `body`: its reason made
// safe to show for a 4xx status (the status itself when the reason shows nothing), "" otherwise.
std::string ReadRefusal(int status, std::string_view body);
}  // namespace sv
