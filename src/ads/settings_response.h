#pragma once
// Reading the "|"-separated answers of the ad settings server and the country check. Pure
// functions: the advertising manager and the consent panel apply what they return.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sv {

// Answers longer than this are not read at all (a settings answer is a few hundred bytes).
inline constexpr size_t kMaxSettingsAnswer = 64 * 1024;

// The fields of `text` split at every "|" (empty fields kept), or nullopt when it has no "|" or
// is longer than kMaxSettingsAnswer.
std::optional<std::vector<std::string>> SplitFields(const std::string& text);

// A decimal integer: an optional sign and digits only, within 32 bits; nullopt otherwise.
std::optional<int32_t> ParseDecimal(const std::string& field);

// Fields 1 to 4 of a settings answer as network numbers. `parsed` counts the fields read as
// numbers before the first that is missing or not a decimal integer; only those apply.
struct SourceNumbers {
  std::array<int32_t, 4> numbers{};
  int parsed = 0;
  bool complete() const { return parsed == 4; }
};
SourceNumbers ParseSourceNumbers(const std::vector<std::string>& values);

// The last "net" field: its position (−1 when there is none), the count after it and the names
// that follow (at most the count, and never past the end of the answer).
struct DisabledNetworks {
  int32_t position = -1;
  int32_t count = 0;
  bool countValid = true;  // false when the field after "net" is missing or not a decimal integer
  std::vector<std::string> names;
};
DisabledNetworks FindDisabledNetworks(const std::vector<std::string>& values);

// The key fields "keyFromServer", "admobAppId", "admobBanner", "admobInterstitial": each takes
// the field after its last occurrence; a key in the last field has no value and stays unset.
struct KeyFields {
  std::optional<std::string> keyFromServer, admobAppId, admobBanner, admobInterstitial;
};
KeyFields FindKeyFields(const std::vector<std::string>& values);

// Whether a country-check answer asks for consent: its field 1 is exactly "1".
bool CountryNeedsConsent(const std::optional<std::vector<std::string>>& values);

}  // namespace sv
