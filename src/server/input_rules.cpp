/*
 * Decides which names, texts, scores, codes and bundle identifiers are accepted. CleanName and
 * CleanText share CleanField, which bounds the raw size, trims spaces, decodes the UTF-8 while
 * refusing hidden and markup characters, and checks the character count. The code, bundle and
 * answer field checks look at single bytes through AllOf and change nothing.
 */
#include "server/input_rules.h"

#include <algorithm>

namespace sv::server {
namespace {

// Decodes the next UTF-8 character at `at`; returns false on a malformed or overlong sequence.
bool NextCodePoint(std::string_view s, size_t& at, char32_t& out) {
  // `at` must be inside `s`. The lead byte gives the number of continuation bytes, and each of
  // those adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and ends at 0x20AC.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07;
  } else {
    return false;
  }
  if (at + static_cast<size_t>(extra) >= s.size()) return false;  // sequence cut short
  for (int i = 1; i <= extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return false;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a longer spelling than needed, such as C0 AF for 0x2F, which is below 0x80; also
  // surrogates and values above 0x10FFFF.
  if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  at += static_cast<size_t>(extra) + 1;
  out = value;
  return true;
}

// Control characters, invisible formatting (zero-width, direction overrides), non-characters.
bool IsHidden(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069)) {
    return true;
  }
  // The mask test catches the last two code points of each plane, such as 0xFFFE and 0x1FFFF.
  return c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c & 0xFFFE) == 0xFFFE;
}

bool IsMarkup(char32_t c) { return c == '<' || c == '>' || c == '&' || c == '"' || c == '|'; }

// Only the space itself is cut; a tab at either end stays and is then refused as a control
// character.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Checks every character; returns the count or -1 with `why` set.
int CountShownCharacters(std::string_view s, std::string& why) {
  int count = 0;
  // NextCodePoint moves `at` past the whole character, so the count is of code points, not bytes.
  for (size_t at = 0; at < s.size(); ++count) {
    char32_t c = 0;
    if (!NextCodePoint(s, at, c)) {
      why = "not valid UTF-8";
      return -1;
    }
    if (IsHidden(c)) {
      why = "control character";
      return -1;
    }
    if (IsMarkup(c)) {
      why = "character not allowed";
      return -1;
    }
  }
  return count;
}

// Counts after trimming, so outer spaces do not use up the character limit. For a name the raw
// bound is 20 * 4 + 64 = 144 bytes: four for each character plus room for spaces to trim.
std::optional<std::string> CleanField(std::string_view raw, int minChars, int maxChars, const char* what,
                                      std::string& why) {
  // A far too long field is refused before it is decoded.
  if (raw.size() > static_cast<size_t>(maxChars) * 4 + 64) {
    why = std::string(what) + " too long";
    return std::nullopt;
  }
  const std::string_view trimmed = TrimSpaces(raw);
  const int count = CountShownCharacters(trimmed, why);
  if (count < 0) {
    why = std::string(what) + ": " + why;
    return std::nullopt;
  }
  if (count < minChars) {
    why = std::string(what) + " empty";
    return std::nullopt;
  }
  if (count > maxChars) {
    why = std::string(what) + " too long";
    return std::nullopt;
  }
  return std::string(trimmed);
}

bool AllOf(std::string_view s, bool (*allowed)(char)) { return std::all_of(s.begin(), s.end(), allowed); }

}  // namespace

std::optional<std::string> CleanName(std::string_view raw, std::string& why) {
  return CleanField(raw, 1, kMaxNameChars, "name", why);
}

std::optional<std::string> CleanText(std::string_view raw, std::string& why) {
  return CleanField(raw, 0, kMaxTextChars, "text", why);
}

bool IsScore(int64_t value) { return value >= 0 && value <= kMaxScore; }

bool IsPublicCode(std::string_view code) {
  return code.size() == kPublicCodeLength &&
         AllOf(code, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsPrivateCode(std::string_view code) {
  return code.size() >= kMinPrivateCodeLength && code.size() <= kMaxPrivateCodeLength &&
         AllOf(code, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                  c == '_';
         });
}

bool IsBundleId(std::string_view bundle) {
  return !bundle.empty() && bundle.size() <= kMaxBundleLength &&
         AllOf(bundle, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                  c == '_' || c == '-';
         });
}

bool IsAnswerField(std::string_view field) {
  // The cast keeps UTF-8 bytes from 0x80 up from turning negative where char is signed and failing
  // the test. An empty field passes.
  return AllOf(field, [](char c) { return c != '|' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; });
}

}  // namespace sv::server
