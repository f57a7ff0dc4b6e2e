#pragma once
// What the server accepts from a request: player names, short texts, scores, board codes and
// bundle identifiers. Every check returns the cleaned value or nothing with a short reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sv::server {

inline constexpr int kMaxNameChars = 20;            // characters (code points) after trimming
inline constexpr int kMaxTextChars = 40;            // the entry's optional short text
inline constexpr int64_t kMaxScore = 2147483647;    // 2^31 - 1; scores and seconds are 0..kMaxScore
inline constexpr size_t kPublicCodeLength = 24;     // lowercase hexadecimal
inline constexpr size_t kMinPrivateCodeLength = 32; // letters, digits, '-' and '_'
inline constexpr size_t kMaxPrivateCodeLength = 64;
inline constexpr size_t kMaxBundleLength = 100;

// A player name: valid UTF-8, spaces trimmed at both ends, 1..kMaxNameChars characters, no
// control or invisible formatting characters and none of the markup characters < > & " |.
std::optional<std::string> CleanName(std::string_view raw, std::string& why);
// An entry's short text: the same characters as a name, 0..kMaxTextChars of them.
std::optional<std::string> CleanText(std::string_view raw, std::string& why);
// A decimal or JSON integer in 0..kMaxScore.
bool IsScore(int64_t value);
bool IsPublicCode(std::string_view code);
bool IsPrivateCode(std::string_view code);
// A bundle identifier: 1..kMaxBundleLength of letters, digits, '.', '_' and '-'.
bool IsBundleId(std::string_view bundle);
// A configured answer field: no "|" and no control characters (it travels in "|"-separated text).
bool IsAnswerField(std::string_view field);

}  // namespace sv::server
