/*
 * Runs a table of dice strings through ParseDiceNotation and compares the count and type it
 * returns, covering a missing count, capitals, a negative count, letters where the count belongs
 * and surplus text.
 */
#include "minigames/dice/dice_notation.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(DiceNotation, CountAndTypeOfEachForm) {
  struct Case {
    const char* text;
    DiceCount expected;
  };
  const Case cases[] = {
      {"2d6", {2, "d6"}},    {"d10", {1, "d10"}},  {"0d6", {0, "d6"}},   {"2D6", {2, "d6"}},
      {"D10", {1, "d10"}},   {"12d6", {12, "d6"}}, {"x", {1, "x"}},      {"-1d6", {-1, "d6"}},
      {"ad6", {0, "d6"}},    {"2d", {2, "d"}},     {"3d6d8", {3, "d6"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDiceNotation(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace sv
