/*
 * Draws GUI passes with SDL's software renderer into a surface in memory and checks the colours of
 * the resulting pixels. RenderPass carries the data through: the Gui records a pass,
 * ImGuiSdlRenderer draws it on the SoftwareTarget, and the target reads its pixels back for At and
 * BrightPixels. Each test creates the target first, then the Gui, then the renderer, so they are
 * destroyed in the opposite order and SDL shuts down last.
 */
#include "app/imgui_sdl_renderer.h"

#include <gtest/gtest.h>

#include "case_name.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace sv {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
// Its brightest channel is 46, below the levels 60 and 200 used with BrightPixels, so untouched
// background never counts as bright.
constexpr SDL_Color kBackdrop{10, 15, 46, 255};

// Leaves out alpha, so the tests compare only the visible colour.
struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};

std::string Describe(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A software renderer drawing into a 480 x 800 surface, as screenshots do.
class SoftwareTarget {
 public:
  // Does not report a failure itself: the renderer stays null, and the tests check for that before
  // they draw.
  SoftwareTarget() {
    // The last argument 0 keeps a video driver that is already set; otherwise the dummy driver
    // lets SDL start without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  }
  ~SoftwareTarget() {
    // The renderer draws into the surface, so it has to go first, and both go before SDL shuts
    // down.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }
  SDL_Renderer* renderer() const { return renderer_; }

  void Clear() {
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
    SDL_RenderClear(renderer_);
  }
  // Must run after drawing and before At or BrightPixels, which read only this buffer. Rows are
  // packed without gaps, 480 * 4 = 1920 bytes each. A failed read leaves the buffer zeroed and
  // returns from this method alone.
  void ReadBack() {
    pixels_.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), kWidth * 4), 0)
        << SDL_GetError();
  }
  Rgb At(int x, int y) const {
    // Four bytes per pixel in the order R, G, B, A. At 200,150 the index is (150 * 480 + 200) * 4
    // = 288800. There is no range check, so callers must stay within the surface.
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // Pixels in the rectangle brighter than `level` in every channel.
  int BrightPixels(SDL_Rect r, int level) const {
    int count = 0;
    // The right and bottom edges are excluded, so rectangles that touch do not count a pixel
    // twice.
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const Rgb c = At(x, y);
        if (c.r > level && c.g > level && c.b > level) ++count;
      }
    }
    return count;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<unsigned char> pixels_;
};

GuiStyle Solid(Color fill) {
  GuiStyle style;
  style.background = fill;
  return style;
}

// Draws one pass and renders it onto a cleared target.
void RenderPass(SoftwareTarget& target, Gui& gui, ImGuiSdlRenderer& renderer, const std::function<void(Gui&)>& draw) {
  // Drawing calls belong between BeginPass and EndPass, and Render needs the finished pass.
  // Clearing in between removes what an earlier pass left on the target.
  gui.BeginPass({kWidth, kHeight}, {}, 1.0f / 60.0f);
  draw(gui);
  gui.EndPass();
  target.Clear();
  renderer.Render(gui);
  target.ReadBack();
}

// A drawing and the one pixel that tells whether it came out right.
struct PixelCase {
  const char* name;
  std::function<void(Gui&)> draw;
  int x, y;
  Rgb expected;
};

class ImGuiSdlRendererPixels : public testing::TestWithParam<PixelCase> {};
// The case as ctest shows it: its description.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ImGuiSdlRendererPixels, DrawsTheKnownColourAtThePixel) {
  const PixelCase& c = GetParam();
  SoftwareTarget target;
  ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
  Gui gui;
  ImGuiSdlRenderer renderer(target.renderer(), gui);
  ASSERT_TRUE(renderer.Ok()) << SDL_GetError();
  SDL_Texture* green = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
  const std::vector<Uint32> greenPixels(16, 0xff00ff00u);  // A B G R bytes from the top: opaque green
  // The pitch is 16 bytes: 4 pixels of 4 bytes each.
  SDL_UpdateTexture(green, nullptr, greenPixels.data(), 16);
  // Any name but "Green" resolves to null, which is what the unresolved picture case relies on.
  renderer.SetTextureResolver([&](const GuiTexture& t) { return t.name == "Green" ? green : nullptr; });

  RenderPass(target, gui, renderer, c.draw);
  EXPECT_EQ(target.At(c.x, c.y), c.expected)
      << c.name << ": got " << Describe(target.At(c.x, c.y)) << " at " << c.x << "," << c.y;
  // Has to happen while `target` is alive, because destroying an SDL renderer also frees its
  // textures.
  SDL_DestroyTexture(green);
}

const Rgb kBack{kBackdrop.r, kBackdrop.g, kBackdrop.b};
// Covers x from 100 to 299 and y from 100 to 199, so 100,100 is its first pixel, while column 99
// and row 200 are already outside.
void RedBox(Gui& g) {
  const GuiStyle red = Solid({1, 0, 0, 1});
  g.Box({100, 100, 200, 100}, "", &red);
}

// Each point is chosen so that a missing step shows. Under the scale of 0.5 the box spans x 50 to
// 149 and y 50 to 99, so 120,70 is red only if the matrix applies. The group ends at 150: 160,120
// lies in the box but outside the group, and 140,120 lies in both. White tinted with blue gives
// plain blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImGuiSdlRendererPixels,
    testing::Values(
        PixelCase{"inside the box", RedBox, 200, 150, {255, 0, 0}},
        PixelCase{"box corner pixel", RedBox, 100, 100, {255, 0, 0}},
        PixelCase{"just left of the box", RedBox, 99, 150, kBack},
        PixelCase{"just below the box", RedBox, 200, 200, kBack},
        PixelCase{"far outside", RedBox, 10, 700, kBack},
        PixelCase{"box under a scale of 0.5",
                  [](Gui& g) {
                    g.SetMatrix({0.5f, 0.5f, 1});
                    RedBox(g);
                  },
                  120, 70, {255, 0, 0}},
        PixelCase{"tinted by the background colour",
                  [](Gui& g) {
                    g.SetBackgroundColor({0, 0, 1, 1});
                    const GuiStyle white = Solid({1, 1, 1, 1});
                    g.Box({0, 0, 50, 50}, "", &white);
                  },
                  25, 25, {0, 0, 255}},
        PixelCase{"clipped by its group",
                  [](Gui& g) {
                    g.BeginGroup({0, 0, 150, 150});
                    RedBox(g);
                    g.EndGroup();
                  },
                  160, 120, kBack},
        PixelCase{"inside its group",
                  [](Gui& g) {
                    g.BeginGroup({0, 0, 150, 150});
                    RedBox(g);
                    g.EndGroup();
                  },
                  140, 120, {255, 0, 0}},
        PixelCase{"picture through the resolver",
                  [](Gui& g) { g.DrawTexture({300, 300, 40, 40}, {"Green", {4, 4}}); }, 320, 320, {0, 255, 0}},
        PixelCase{"unresolved picture draws nothing",
                  [](Gui& g) { g.DrawTexture({300, 300, 40, 40}, {"Missing", {4, 4}}); }, 320, 320, kBack}),
    test::NameOfCase());

TEST(ImGuiSdlRenderer, LabelTextIsDrawnCentredInItsRectangle) {
  SoftwareTarget target;
  ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
  Gui gui;
  ImGuiSdlRenderer renderer(target.renderer(), gui);
  RenderPass(target, gui, renderer, [](Gui& g) {
    const GuiStyle blue = Solid({0, 0, 0.5f, 1});
    g.Box({0, 300, 480, 100}, "", &blue);
    // A copy of the skin's style, so the changes below do not touch the skin itself.
    GuiStyle label = g.Skin().Get("label");
    label.alignment = GuiAlign::MiddleCenter;
    label.fontSize = 24;
    g.Label({0, 300, 480, 100}, "SPIN", &label);
  });
  // A blue of 0.5 is 127.5 of 255, which rounds to 128. As red and green are 0, the box itself
  // never counts as bright.
  EXPECT_EQ(target.At(5, 305), (Rgb{0, 0, 128})) << "box colour around the text";
  EXPECT_GT(target.BrightPixels({200, 330, 80, 40}, 200), 40) << "white glyphs in the middle";
  EXPECT_EQ(target.BrightPixels({0, 300, 180, 100}, 200), 0) << "nothing at the left";
  EXPECT_EQ(target.BrightPixels({300, 300, 180, 100}, 200), 0) << "nothing at the right";
  EXPECT_EQ(target.BrightPixels({0, 0, 480, 300}, 60), 0) << "nothing above the box";
}

// Text larger than the first atlas holds makes the GUI rebuild its atlas before the next pass;
// the renderer then draws from a texture of the new atlas, not from the old one's glyph places.
TEST(ImGuiSdlRenderer, LargeTextIsDrawnFromTheRebuiltAtlas) {
  SoftwareTarget target;
  ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
  Gui gui;
  ImGuiSdlRenderer renderer(target.renderer(), gui);
  const auto draw = [](Gui& g) {
    GuiStyle label = g.Skin().Get("label");
    label.alignment = GuiAlign::MiddleCenter;
    label.fontSize = 60;
    g.Label({0, 300, 480, 100}, "WIN", &label);
  };
  RenderPass(target, gui, renderer, draw);
  // Taken after the first pass, so that the rebuild before the second one shows as exactly one
  // step.
  const int first = gui.FontGeneration();
  const int drawnFirst = target.BrightPixels({0, 300, 480, 100}, 200);
  RenderPass(target, gui, renderer, draw);
  EXPECT_EQ(gui.FontGeneration(), first + 1) << "the atlas was not rebuilt for the large text";
  const int drawnAfter = target.BrightPixels({0, 300, 480, 100}, 200);
  EXPECT_GT(drawnAfter, 400) << "the large text is not drawn from the new atlas";
  // The same text at the same size covers about as many pixels from either atlas.
  EXPECT_NEAR(drawnAfter, drawnFirst, drawnFirst / 3);
  // Leaves 10 pixels of room above the label's rectangle, as the check below does under it, so
  // that glyphs slightly past the edge are no failure.
  EXPECT_EQ(target.BrightPixels({0, 0, 480, 290}, 60), 0) << "glyphs drawn from the wrong places";
  EXPECT_EQ(target.BrightPixels({0, 410, 480, 390}, 60), 0) << "glyphs drawn from the wrong places";
  // A third pass with the same text must reuse the atlas; a rebuild on every pass would raise the
  // generation again.
  RenderPass(target, gui, renderer, draw);
  EXPECT_EQ(gui.FontGeneration(), first + 1) << "rebuilt again with nothing new asked";
}

TEST(ImGuiSdlRenderer, RestoresTheRenderersClipRectangle) {
  SoftwareTarget target;
  ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
  Gui gui;
  ImGuiSdlRenderer renderer(target.renderer(), gui);
  const SDL_Rect clip{10, 20, 30, 40};
  // Set before the pass, as the renderer changes the clip rectangle for its own drawing and must
  // put this one back.
  SDL_RenderSetClipRect(target.renderer(), &clip);
  gui.BeginPass({kWidth, kHeight}, {}, 1.0f / 60.0f);
  RedBox(gui);
  gui.EndPass();
  renderer.Render(gui);
  SDL_Rect after{};
  SDL_RenderGetClipRect(target.renderer(), &after);
  // Checked apart from the rectangle, because clipping can be switched on or off separately from
  // the numbers read above.
  EXPECT_TRUE(SDL_RenderIsClipEnabled(target.renderer()));
  EXPECT_EQ(after.x, 10);
  EXPECT_EQ(after.w, 30);
}

}  // namespace
}  // namespace sv
