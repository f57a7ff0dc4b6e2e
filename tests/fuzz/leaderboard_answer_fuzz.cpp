// The leaderboard service's answers as the client reads them: a top list, an entry, a submit and a
// registration answer. What is kept must be safe to show and within the bounds the screen relies
// on; a registered token must be fit to go into a header line.
#include <algorithm>

#include "fuzz_check.h"
#include "platform/leaderboard_answer.h"
#include "platform/leaderboard_identity.h"

using namespace sv;

namespace {

// No control or invisible formatting characters, and every character a well-formed one.
bool ShowsSafely(const std::string& text) {
  if (!fuzz::IsUtf8(text)) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return text.find("\u200B") == std::string::npos && text.find("\u202E") == std::string::npos &&
         text.find("\uFEFF") == std::string::npos;
}

bool IsLowerHex(const std::string& text, size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

size_t Characters(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void CheckEntry(const LeaderboardEntry& e) {
  FUZZ_CHECK(!e.error);
  FUZZ_CHECK(e.score >= 0 && e.seconds >= 0);
  FUZZ_CHECK(ShowsSafely(e.playerName) && ShowsSafely(e.shortText) && ShowsSafely(e.dateText));
  FUZZ_CHECK(Characters(e.playerName) <= 24 && Characters(e.shortText) <= 48 && Characters(e.dateText) <= 32);
  if (!e.playerName.empty()) FUZZ_CHECK(e.position >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body = fuzz::Text(data, size);
  if (auto top = ReadTopAnswer(body)) {
    FUZZ_CHECK(top->size() <= kMaxListEntries);
    for (size_t i = 0; i < top->size(); ++i) {
      CheckEntry((*top)[i]);
      FUZZ_CHECK(!(*top)[i].playerName.empty());
      if (i > 0) FUZZ_CHECK((*top)[i - 1].score >= (*top)[i].score);
    }
  }
  if (auto entry = ReadEntryAnswer(body)) CheckEntry(*entry);
  if (auto identity = ReadRegistrationAnswer(body)) {
    FUZZ_CHECK(IsLowerHex(identity->playerId, 24) && IsLowerHex(identity->token, 64));
  }
  const std::string shown = SafeToShow(body, 64);
  FUZZ_CHECK(Characters(shown) <= 64);
  FUZZ_CHECK(fuzz::IsUtf8(shown));
  return 0;
}
