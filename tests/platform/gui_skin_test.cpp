// The game's GUI skin: its pictures are the art the generators wrote, nine-slice backgrounds keep
// their borders, plates go under the rows drawn before them, ornaments draw without being items,
// and capitals or shrinking change how a text is drawn, never the text an item records.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/svg_size.h"

namespace sv {
namespace {

constexpr Vec2 kDesign{480, 800};

template <typename Draw>
void Pass(Gui& gui, Draw draw) {
  gui.BeginPass(kDesign, {{-100, -100}, false}, 1.0f / 60.0f);
  draw(gui);
  gui.EndPass();
}

// Every drawn vertex of the last pass with the picture (null: font atlas) it was drawn with.
struct Vertex {
  const GuiTexture* picture;
  ImVec2 pos;
};
std::vector<Vertex> Vertices(const Gui& gui) {
  std::vector<Vertex> out;
  const ImDrawData& data = *gui.DrawData();
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      const GuiTexture* picture = gui.TextureFor(cmd.TextureId);
      for (unsigned i = 0; i < cmd.ElemCount; ++i)
        out.push_back({picture, list.VtxBuffer[list.IdxBuffer[cmd.IdxOffset + i] + cmd.VtxOffset].pos});
    }
  }
  return out;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GuiSkin, PicturesAreCheckedInArtAtTheSizesTheSkinGives) {
  const GuiSkin skin = GuiSkin::Default();
  const std::filesystem::path art = std::filesystem::path(STARVAULT_DATA_DIR) / "art";
  int pictures = 0;
  for (const char* name : {"box", "button", "quietbutton", "closebutton", "textfield", "slidertrack", "sliderfill",
                           "sliderthumb", "slimbox", "plate", "ownplate"}) {
    SCOPED_TRACE(name);
    const GuiStyle* style = skin.Find(name);
    ASSERT_NE(style, nullptr);
    for (const GuiTexture* picture : {&style->backgroundTexture, &style->heldTexture}) {
      if (!picture->valid()) continue;
      SCOPED_TRACE(picture->name);
      const auto size = SvgPixelSize(ReadText(art / (picture->name + ".svg")));
      ASSERT_TRUE(size.has_value());
      EXPECT_EQ(size->x, picture->pixels.x);
      EXPECT_EQ(size->y, picture->pixels.y);
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 11);
}

TEST(GuiSkin, NineSliceKeepsTheBorderAndStretchesTheMiddle) {
  GuiStyle style;
  style.backgroundTexture = {"frame", {100, 50}};
  style.slices = {10, 20, 5, 15};
  struct Case {
    Rect rect;
    std::set<float> xs, ys;
  };
  const std::vector<Case> cases = {
      {{0, 0, 200, 100}, {0, 10, 180, 200}, {0, 5, 85, 100}},
      // Too small for the border at full size: the border shrinks to fit (scale 0.5 here), its
      // edges rounded to whole pixels.
      {{0, 0, 15, 40}, {0, 5, 15}, {0, 3, 33, 40}},
      // Between pixels: every edge lands on a whole pixel, so neighbouring pieces meet without a seam.
      {{0.25f, 0.75f, 100.5f, 60.25f}, {0, 10, 81, 101}, {1, 6, 46, 61}},
  };
  for (const Case& c : cases) {
    Gui gui;
    Pass(gui, [&](Gui& g) { g.Box(c.rect, "", &style); });
    std::set<float> xs, ys;
    for (const Vertex& v : Vertices(gui)) {
      ASSERT_NE(v.picture, nullptr);
      xs.insert(v.pos.x);
      ys.insert(v.pos.y);
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(ys, c.ys);
  }
}

TEST(GuiSkin, HeldButtonShowsItsHeldPicture) {
  Gui gui;
  GuiStyle style;
  style.backgroundTexture = {"up", {10, 10}};
  style.heldTexture = {"down", {10, 10}};
  // Over the button, then pressed and held there.
  for (const GuiPointer& pointer : {GuiPointer{{50, 20}, false}, GuiPointer{{50, 20}, true}, GuiPointer{{50, 20}, true}}) {
    gui.BeginPass(kDesign, pointer, 1.0f / 60.0f);
    gui.Button({0, 0, 100, 40}, "Go", &style);
    gui.EndPass();
  }
  std::set<std::string> shown;
  for (const Vertex& v : Vertices(gui))
    if (v.picture) shown.insert(v.picture->name);
  EXPECT_EQ(shown, std::set<std::string>{"down"});
}

TEST(GuiSkin, UnderlayPlatesGoBeneathTheRowsDrawnBeforeThem) {
  Gui gui;
  GuiStyle plate;
  plate.backgroundTexture = {"plate", {10, 10}};
  Pass(gui, [&](Gui& g) {
    g.BeginUnderlay();
    g.Label({0, 0, 100, 20}, "Nova");
    g.UnderlayBox(g.LastItemsBounds(1), plate);
    g.EndUnderlay();
    g.OrnamentBox({0, 30, 100, 20}, plate);  // outside the underlay: over what came before
  });
  const std::vector<Vertex> vertices = Vertices(gui);
  ASSERT_FALSE(vertices.empty());
  EXPECT_NE(vertices.front().picture, nullptr);  // the plate first
  EXPECT_NE(vertices.back().picture, nullptr);   // the ornament last
  bool text = false;
  for (const Vertex& v : vertices) text = text || v.picture == nullptr;
  EXPECT_TRUE(text);
}

TEST(GuiSkin, OrnamentsDrawWithoutBeingItems) {
  Gui gui;
  const GuiStyle& label = gui.Skin().Get("label");
  Pass(gui, [&](Gui& g) {
    g.Ornament({0, 0, 10, 10}, {"star", {10, 10}});
    g.OrnamentBox({0, 0, 100, 40}, g.Skin().Get("box"));
    g.OrnamentText({0, 0, 100, 40}, "READY", label);
  });
  EXPECT_TRUE(gui.LastPassItems().empty());
  std::set<std::string> pictures;
  bool text = false;
  for (const Vertex& v : Vertices(gui)) {
    if (v.picture) pictures.insert(v.picture->name);
    text = text || !v.picture;
  }
  EXPECT_EQ(pictures, (std::set<std::string>{"star", "gui_panel"}));
  EXPECT_TRUE(text);
}

TEST(GuiSkin, CapitalsAndShrinkingKeepTheRecordedTextAndStayInside) {
  Gui gui;
  GuiStyle style = gui.Skin().Get("label");
  style.upperCase = true;
  style.shrinkToFit = true;
  style.wordWrap = false;
  style.textShadow = {0, 0, 0, 0};
  const Rect rect{100, 100, 60, 20};
  Pass(gui, [&](Gui& g) { g.Label(rect, "Don't Offer Again", &style); });
  ASSERT_EQ(gui.LastPassItems().size(), 1u);
  EXPECT_EQ(gui.LastPassItems()[0].text, "Don't Offer Again");
  int glyphVertices = 0;
  for (const Vertex& v : Vertices(gui)) {
    if (v.picture) continue;
    ++glyphVertices;
    EXPECT_GE(v.pos.x, rect.x - 0.5f);
    EXPECT_LE(v.pos.x, rect.x + rect.w + 0.5f);
  }
  EXPECT_GT(glyphVertices, 0);
}

}  // namespace
}  // namespace sv
