// Colour markup: a whole text wrapped in a known colour is drawn bare in that colour; anything
// else is drawn exactly as written.
#include <gtest/gtest.h>

#include "app/text_markup.h"

namespace sv::test {
namespace {

TEST(TextMarkup, WrappedTextsLoseTheirTagsAndGainTheColour) {
  const MarkedText lime = ParseColorMarkup("<color=lime>1st Blaze</color>");
  EXPECT_EQ(lime.text, "1st Blaze");
  ASSERT_TRUE(lime.color);
  EXPECT_FLOAT_EQ(lime.color->g, 1);
  const MarkedText hex = ParseColorMarkup("<color=#ff0000>x</color>");
  EXPECT_EQ(hex.text, "x");
  ASSERT_TRUE(hex.color);
  EXPECT_FLOAT_EQ(hex.color->r, 1);
  EXPECT_FLOAT_EQ(hex.color->g, 0);
  EXPECT_EQ(ParseColorMarkup("<color=lime></color>").text, "");
}

TEST(TextMarkup, AnythingElseIsShownAsWritten) {
  for (const char* text : {"2nd Comet", "<color=lime>open", "<color=mauve>x</color>", "a <color=lime>b</color>",
                           "<color=#12>x</color>", "<color=lime", "", "</color>"}) {
    const MarkedText shown = ParseColorMarkup(text);
    EXPECT_EQ(shown.text, text);
    EXPECT_FALSE(shown.color) << text;
  }
}

}  // namespace
}  // namespace sv::test
