/*
 * Checks how text is split into lines and measured with a real font atlas at one fixed size. The
 * fixture's helpers call the breaker and the measurer and turn the results into plain strings and
 * widths. Wrap widths come from measuring sample text with the same font, so the cases do not rest
 * on pixel counts.
 */
#include "platform/gui_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui_fonts.h"

namespace sv {
namespace {

constexpr float kSize = 20;

class GuiTextBreaking : public testing::Test {
 protected:
  GuiTextBreaking() : fonts_(atlas_) {}
  const ImFont& Font() const { return *fonts_.Nearest(kSize, false); }
  float Width(const std::string& text) const { return MeasureGuiText(Font(), kSize, text, 0).x; }
  std::vector<std::string> Lines(const std::string& text, float wrapWidth) const {
    std::vector<std::string> lines;
    for (const GuiTextLine& line : BreakGuiText(Font(), kSize, text, wrapWidth)) lines.emplace_back(line.begin, line.end);
    return lines;
  }

  // Must stay above fonts_, whose constructor takes it: members are built in the order they are
  // declared.
  ImFontAtlas atlas_;
  GuiFonts fonts_;
};

TEST_F(GuiTextBreaking, BreaksAtNewlinesAndBetweenWords) {
  struct Case {
    const char* name;
    std::string text;
    std::string fitsOnFirstLine;  // the wrap width is this text's width (empty: no wrapping)
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"newlines without wrapping", "RANK\nNAME", "", {"RANK", "NAME"}},
      {"one line when it fits", "Total Score: 12", "Total Score: 12", {"Total Score: 12"}},
      {"words move to the next line", "Player name alredy exist", "Player name alredy", {"Player name alredy", "exist"}},
      {"a long word stays whole", "Supercalifragilistic tail", "Sup", {"Supercalifragilistic", "tail"}},
      {"empty text is one empty line", "", "", {""}},
      {"multi-byte characters", "Zoë Zoë", "Zoë", {"Zoë", "Zoë"}},
  };
  for (const Case& c : cases) {
    // The extra pixel keeps rounding from wrapping text that exactly fits. With "Sup" the width is
    // smaller than the first word, which must then overflow and not be cut.
    const float wrap = c.fitsOnFirstLine.empty() ? 0 : Width(c.fitsOnFirstLine) + 1;
    std::vector<std::string> lines = Lines(c.text, wrap);
    for (std::string& line : lines) {
      while (!line.empty() && line.back() == ' ') line.pop_back();  // a broken line may keep its blank
    }
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST_F(GuiTextBreaking, MeasuresTheWidestLineAndAllLines) {
  const ImVec2 one = MeasureGuiText(Font(), kSize, "NAME", 0);
  const ImVec2 two = MeasureGuiText(Font(), kSize, "NAME\nSCORE", 0);
  EXPECT_GT(one.x, 0);
  EXPECT_FLOAT_EQ(one.y, kSize);
  EXPECT_FLOAT_EQ(two.y, 2 * kSize);
  EXPECT_FLOAT_EQ(two.x, Width("SCORE"));
  EXPECT_FLOAT_EQ(Width("NAME  "), one.x) << "trailing blanks do not count";
  // Font() is still the one picked for size 20, so asking for 40 must scale its widths by exactly
  // two.
  EXPECT_NEAR(MeasureGuiText(Font(), 2 * kSize, "NAME", 0).x, 2 * one.x, 0.01f) << "glyphs scale to the exact size";
}

}  // namespace
}  // namespace sv
