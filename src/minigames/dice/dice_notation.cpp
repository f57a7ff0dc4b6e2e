#include "minigames/dice/dice_notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sv {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The whole text as a decimal integer; 0 when it is not one.
int32_t CountOf(const std::string& text) {
  int32_t n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  return ec == std::errc() && ptr == end ? n : 0;
}

}  // namespace

DiceCount ParseDiceNotation(const std::string& dice) {
  const std::string text = Lower(dice);
  const auto d = text.find('d');
  if (d == std::string::npos || d == 0) return {1, text};
  // The type is the part between the first and a second "d", if there is one ("2d6d" is "d6").
  const auto next = text.find('d', d + 1);
  const std::string after = text.substr(d + 1, next == std::string::npos ? std::string::npos : next - d - 1);
  return {CountOf(text.substr(0, d)), "d" + after};
}

}  // namespace sv
