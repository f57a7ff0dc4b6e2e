#pragma once
// Dice notation: "2d6" is two dice of type "d6"; "d10" (or any text without a count) is one die of
// that type; "0d6" is none.
#include <cstdint>
#include <string>

namespace sv {

struct DiceCount {
  int32_t count = 0;
  std::string type;  // "d6", "d10", ...
  friend bool operator==(const DiceCount&, const DiceCount&) = default;
};

// Parses `dice` after lower-casing it. Without a "d", or with the first "d" as the first
// character, the whole text is one die's type; otherwise the text before the first "d" is the
// count (an integer; anything else counts 0) and "d" + the part after it the type.
DiceCount ParseDiceNotation(const std::string& dice);

}  // namespace sv
