// The argument readers of QA scripts: what each accepts and where it stops.
#include "app/qa_script_syntax.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(QaScriptSyntaxTest, RepeatCountsAreWholeNumbersUpToTheLimit) {
  struct Case {
    const char* text;
    std::optional<long> count;
  };
  // Exponents are accepted as long as the value is whole, so "1e3" is 1000. The limit itself
  // passes and one more fails. 9.3e18 lies just beyond a 64-bit long, whose greatest value is
  // about 9.22e18, so it must be refused before any conversion.
  const Case cases[] = {
      {"0", 0L},          {"3", 3L},         {"1e3", 1000L},     {"1000000000", kMaxRepeatCount},
      {"1000000001", {}}, {"1e300", {}},     {"9.3e18", {}},     {"-1", {}},
      {"2.5", {}},        {"nan", {}},       {"inf", {}},        {"", {}},
      {"3 x", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseQaRepeatCount(c.text), c.count) << c.text;
}

TEST(QaScriptSyntaxTest, TapPointsAreTwoFiniteNumbersNearTheScreen) {
  using Point = std::pair<double, double>;
  struct Case {
    const char* text;
    std::optional<Point> point;
  };
  // Each coordinate may reach 1e6 in either direction, inclusive. Extra spaces are ignored, but a
  // third token makes the whole text invalid.
  const Case cases[] = {
      {"240 400", Point{240, 400}},  {"-10 900.5", Point{-10, 900.5}}, {"1e6 -1e6", Point{1e6, -1e6}},
      {"  240   400 ", Point{240, 400}}, {"1e7 0", {}},   {"0 1e300", {}},    {"nan 1", {}},
      {"inf 1", {}},                 {"240", {}},                      {"240 400 1", {}}, {"x y", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseQaTapPoint(c.text), c.point) << c.text;
}

TEST(QaScriptSyntaxTest, ClockMovesUpToThirtyYearsEitherWay) {
  std::string error;
  EXPECT_EQ(ParseQaClockSeconds("+10800", error), 10800);
  EXPECT_EQ(ParseQaClockSeconds("-60", error), -60);
  // A successful parse writes no error, so the text stays empty until the first refusal below.
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(ParseQaClockSeconds("+1e300", error), std::nullopt);
  EXPECT_NE(error.find("more than thirty years"), std::string::npos);
  EXPECT_EQ(ParseQaClockSeconds("+", error), std::nullopt);
  EXPECT_EQ(error, "clock needs +SECONDS");
}

TEST(QaScriptSyntaxTest, BlocksCloseAtTheMatchingEnd) {
  const auto commands = ParseQaScript("repeat 2\nrepeat 3\nframes 1\nend\nend\nrepeat 1\n");
  ASSERT_EQ(commands.size(), 6u);
  // The commands are numbered 0 to 5, and the ends are 3 and 4. The inner end at 3 closes the
  // repeat at 1, which leaves 4 for the outer one. A repeat without an end gives the size of the
  // list, an index that must not be read.
  EXPECT_EQ(QaBlockEnd(commands, 0), 4u);
  EXPECT_EQ(QaBlockEnd(commands, 1), 3u);
  EXPECT_EQ(QaBlockEnd(commands, 5), commands.size());
}

TEST(QaScriptSyntaxTest, ChoicesTakeAQuotedOrAPlainLabel) {
  std::string label, item;
  EXPECT_TRUE(SplitQaChoice("\"Theme name\"  Neon", label, item));
  EXPECT_EQ(label, "Theme name");
  EXPECT_EQ(item, "Neon");
  EXPECT_TRUE(SplitQaChoice("Theme Neon", label, item));
  EXPECT_EQ(label, "Theme");
  // An opening quote without a closing one is refused, and so is a label with no item after it.
  EXPECT_FALSE(SplitQaChoice("\"Theme Neon", label, item));
  EXPECT_FALSE(SplitQaChoice("Theme", label, item));
}

}  // namespace
}  // namespace sv
