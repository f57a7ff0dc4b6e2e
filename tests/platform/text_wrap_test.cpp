/*
 * Checks how WrapWords breaks lines at a column limit: with 7, "one two" just fits and "three"
 * moves down. A longer word stays whole on its own line, and 0 columns leaves this text unwrapped.
 */
#include <gtest/gtest.h>

#include "platform/rendering.h"

namespace sv {
namespace {

TEST(WrapWordsTest, BreaksBetweenWordsAndKeepsExistingBreaks) {
  const struct {
    const char* text;
    int columns;
    const char* wrapped;
  } cases[] = {
      {"one two three", 0, "one two three"},
      {"one two three", 7, "one two\nthree"},
      {"one two three", 3, "one\ntwo\nthree"},
      {"averyverylongword is here", 6, "averyverylongword\nis\nhere"},
      {"a b\nc d", 3, "a b\nc d"},
      {"  spaced   out  ", 20, "spaced out"},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapWords(c.text, c.columns), c.wrapped) << c.text;
}

}  // namespace
}  // namespace sv
