#include "platform/gui_fonts.h"

#include <imgui.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sv {
namespace {

// The atlas drops the font files once built and is no taller than its glyphs; what it keeps must
// still draw every size.
TEST(GuiFonts, TheBuiltAtlasKeepsItsGlyphsInTheirRowsButNoFontFiles) {
  ImFontAtlas atlas;
  GuiFonts fonts(atlas);
  EXPECT_TRUE(atlas.IsBuilt());
  EXPECT_TRUE(atlas.ConfigData.empty()) << "font file copies are still held";

  unsigned char* alpha = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
  ASSERT_NE(alpha, nullptr);
  ASSERT_GT(width * height, 0);
  // Asking for the pixels again gives the same atlas, not one rebuilt from the dropped inputs.
  unsigned char* again = nullptr;
  int width2 = 0, height2 = 0;
  atlas.GetTexDataAsAlpha8(&again, &width2, &height2);
  EXPECT_EQ(again, alpha);
  EXPECT_EQ(width2, width);
  EXPECT_EQ(height2, height);

  // The atlas is as tall as its glyphs (no rows left over by rounding its height up).
  float lowest = 0;
  for (const ImFont* font : atlas.Fonts)
    for (const ImFontGlyph& glyph : font->Glyphs) lowest = std::max(lowest, glyph.V1);
  EXPECT_GE(lowest * static_cast<float>(height), static_cast<float>(height) * 0.98f);

  for (const bool bold : {false, true}) {
    for (const float size : {13.0f, 24.0f, 38.0f}) {
      const ImFont* font = fonts.Nearest(size, bold);
      ASSERT_NE(font, nullptr);
      const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>('W'));
      ASSERT_NE(glyph, nullptr) << size << (bold ? " bold" : "");
      // The glyph's box in the atlas has inked pixels.
      const int x0 = static_cast<int>(glyph->U0 * static_cast<float>(width));
      const int x1 = static_cast<int>(glyph->U1 * static_cast<float>(width));
      const int y0 = static_cast<int>(glyph->V0 * static_cast<float>(height));
      const int y1 = static_cast<int>(glyph->V1 * static_cast<float>(height));
      int inked = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) inked += alpha[y * width + x] > 128 ? 1 : 0;
      EXPECT_GT(inked, 0) << size << (bold ? " bold" : "");
      EXPECT_GT(font->CalcTextSizeA(size, 1e6f, 0, "Zoë").x, 0) << size;
    }
  }
}

// The sizes for large windows are built only once text that large is asked for.
TEST(GuiFonts, LargerSizesAreLoadedOnlyOnceAskedFor) {
  struct Case {
    float asked;
    bool bold;
    float wanted;  // LargerWanted afterwards
  };
  const std::vector<Case> cases = {
      {13, false, 0}, {24, true, 0}, {38, false, 0}, {41, true, 0},  // the loaded sizes suit
      {50, false, 56}, {56, true, 56}, {120, false, 56},             // 56 px would suit better
  };
  for (const Case& c : cases) {
    ImFontAtlas atlas;
    GuiFonts fonts(atlas);
    float largest = 0;
    for (const ImFont* font : atlas.Fonts) largest = std::max(largest, font->FontSize);
    EXPECT_EQ(largest, GuiFonts::kFirstLargest);
    EXPECT_LE(fonts.Nearest(c.asked, c.bold)->FontSize, GuiFonts::kFirstLargest);
    EXPECT_EQ(fonts.LargerWanted(), c.wanted) << c.asked << (c.bold ? " bold" : "");
  }
  ImFontAtlas atlas;
  GuiFonts large(atlas, 56);
  for (const bool bold : {false, true}) {
    EXPECT_EQ(large.Nearest(56, bold)->FontSize, 56);
    EXPECT_EQ(large.Nearest(13, bold)->FontSize, bold ? 18 : 13);
  }
  EXPECT_EQ(large.LargerWanted(), 0);
}

}  // namespace
}  // namespace sv
