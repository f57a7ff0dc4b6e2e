/*
 * Feeds SVG source text to SvgPixelSize and compares the answer with the expected size, or with
 * nullopt where none can be read. Plain or px numbers in width and height are taken as they stand.
 * When the size is absent or in percent, the last two viewBox numbers serve instead, so
 * "0,0,30,20" gives 30 by 20. The root tag must be closed, but nothing after it is needed.
 */
#include "platform/svg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sv {
namespace {

TEST(SvgSizeTest, ReadsTheRootElementsSize) {
  const struct {
    const char* name;
    const char* svg;
    std::optional<Vec2> size;
  } cases[] = {
      {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="24">)", Vec2{48, 24}},
      {"units after the number", R"(<svg width='100px' height='50.5px'>)", Vec2{100, 50.5f}},
      {"view box when no size", R"(<svg viewBox="0 0 480 800"><rect/></svg>)", Vec2{480, 800}},
      {"view box with commas", R"(<svg viewBox="0,0,30,20">)", Vec2{30, 20}},
      {"percent sizes use the view box", R"(<svg width="100%" height="100%" viewBox="0 0 8 4">)", Vec2{8, 4}},
      {"a prolog before the root", "<?xml version=\"1.0\"?>\n<svg\n width=\"7\" height=\"9\">", Vec2{7, 9}},
      {"stroke-width is not width", R"(<svg stroke-width="3" viewBox="0 0 5 6">)", Vec2{5, 6}},
      {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
      {"not an svg", "hello", std::nullopt},
      {"unterminated root", "<svg width=\"4\" height=\"4\"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SvgPixelSize(c.svg), c.size) << c.name;
}

}  // namespace
}  // namespace sv
