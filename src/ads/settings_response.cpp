/*
 * Parses the bar-separated answers that Ads and Consent receive and keeps no state of its own.
 * SplitFields cuts the text into fields, and the other functions pick values out of them by
 * position or by name. A missing or malformed field shows in the result, as an empty optional, a
 * shorter count or a cleared flag, and the caller decides what to do.
 */
#include "ads/settings_response.h"

#include <charconv>

namespace sv {

std::optional<std::vector<std::string>> SplitFields(const std::string& text) {
  // A text without a bar is not an answer, so "ad" alone gives nullopt. Empty fields are kept:
  // "a||b|" gives four fields, two of them empty.
  if (text.size() > kMaxSettingsAnswer || text.find('|') == std::string::npos) return std::nullopt;
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

std::optional<int32_t> ParseDecimal(const std::string& field) {
  const char* first = field.data();
  const char* last = field.data() + field.size();
  if (first != last && *first == '+') ++first;  // a leading plus is a decimal integer too
  if (first == last) return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // The whole field must be a number, so "12a" is rejected, and so is a value too large for
  // int32_t such as 3000000000.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

SourceNumbers ParseSourceNumbers(const std::vector<std::string>& values) {
  SourceNumbers result;
  // Source i sits in field i + 1, after the marker. The loop stops at the first bad or missing
  // field: "ad|2|x|3" gives parsed 1, and the 3 is not looked at.
  for (int i = 0; i < 4; ++i) {
    const size_t at = static_cast<size_t>(i) + 1;
    std::optional<int32_t> number = at < values.size() ? ParseDecimal(values[at]) : std::nullopt;
    if (!number) break;
    result.numbers[static_cast<size_t>(i)] = *number;
    result.parsed = i + 1;
  }
  return result;
}

DisabledNetworks FindDisabledNetworks(const std::vector<std::string>& values) {
  DisabledNetworks result;
  // Searches from the end, so the last "net" counts. Testing before the decrement lets the
  // unsigned index reach 0 without wrapping and copes with an empty list.
  for (size_t i = values.size(); i-- > 0;) {
    if (values[i] == "net") {
      result.position = static_cast<int32_t>(i);
      break;
    }
  }
  if (result.position < 1) return result;
  const size_t countAt = static_cast<size_t>(result.position) + 1;
  std::optional<int32_t> count = countAt < values.size() ? ParseDecimal(values[countAt]) : std::nullopt;
  if (!count) {
    result.countValid = false;
    return result;
  }
  result.count = *count;
  // After "net|2|a|b" the names are a and b. A count larger than the fields that follow stops at
  // the end of the list, and a zero or negative count gives no names.
  for (int32_t k = 0; k < result.count && countAt + 1 + static_cast<size_t>(k) < values.size(); ++k)
    result.names.push_back(values[countAt + 1 + static_cast<size_t>(k)]);
  return result;
}

KeyFields FindKeyFields(const std::vector<std::string>& values) {
  KeyFields keys;
  // The last field is not tried as a name because no value follows it. If a name is repeated, the
  // later value wins.
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    const std::string& field = values[i];
    const std::string& next = values[i + 1];
    if (field == "keyFromServer") keys.keyFromServer = next;
    else if (field == "admobAppId") keys.admobAppId = next;
    else if (field == "admobBanner") keys.admobBanner = next;
    else if (field == "admobInterstitial") keys.admobInterstitial = next;
  }
  return keys;
}

bool CountryNeedsConsent(const std::optional<std::vector<std::string>>& values) {
  return values && values->size() > 1 && (*values)[1] == "1";
}

}  // namespace sv
