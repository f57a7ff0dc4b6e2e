/*
 * Renders a tiny scene, a red sprite centred on a blue camera background, and reads single pixels
 * back to tell which layer ended up on top. The fixture builds the scene through the engine, and
 * the tests then save it as a PNG or render it to a surface in memory. Pure colours keep the
 * checks exact: red means sprite, blue means background, and green is added by a test for the GUI
 * or the letterbox art. Surfaces handed back by the loader or the renderer are freed by the test.
 */
#include "app/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "offscreen_support.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv {
namespace {

using testing::Rgb;

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as empty, so two
// missing files would compare equal; callers assert that both saves succeeded first.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartOffscreenSdl();
    folder_.Write("red.svg", testing::SolidSvg("#ff0000"));
    GameObject& eye = engine_.CreateObject("Main Camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().background = {0, 0, 1, 1};
    GameObject& sprite = engine_.CreateObject("sprite");
    sprite.AddComponent<SpriteRenderer>().sprite = Sprite{"red", {2, 2}, {0.5f, 0.5f}, {64, 64}};
  }
  ArtSource art() const { return {folder_.path(), {}}; }

  testing::TempFolder folder_;
  // Must stay above engine_, which is a reference into this world and is bound during construction
  // in declaration order.
  test::EngineWorld world_{test::EngineWorld::Setup{.gameData = false}};
  Engine& engine_ = world_.engine();
};

TEST_F(ScreenshotTest, WritesAPngOfTheScreenSizeThatReadsBack) {
  // Both sizes have the same 3:5 shape, so the centre and corner checks hold for each. The second
  // save reuses the file name, and a leftover 480x800 picture would fail the 240x400 size check.
  const struct {
    const char* name;
    Vec2 screen;
  } cases[] = {{"design size", {480, 800}}, {"a resized window", {240, 400}}};
  for (const auto& c : cases) {
    engine_.SetScreenSize(c.screen);
    const auto png = folder_.path() / "shot.png";
    ASSERT_TRUE(SaveScreenshot(engine_, nullptr, art(), png.string(), &engine_.log())) << c.name;
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << c.name << ": " << IMG_GetError();
    EXPECT_EQ(image->w, static_cast<int>(c.screen.x)) << c.name;
    EXPECT_EQ(image->h, static_cast<int>(c.screen.y)) << c.name;
    EXPECT_EQ(testing::PixelAt(image, image->w / 2, image->h / 2), (Rgb{255, 0, 0})) << c.name << ": sprite";
    EXPECT_EQ(testing::PixelAt(image, 2, 2), (Rgb{0, 0, 255})) << c.name << ": background";
    SDL_FreeSurface(image);
  }
}

TEST_F(ScreenshotTest, TheSameFrameGivesTheSameFile) {
  const auto first = folder_.path() / "a.png", second = folder_.path() / "b.png";
  ASSERT_TRUE(SaveScreenshot(engine_, nullptr, art(), first.string()));
  ASSERT_TRUE(SaveScreenshot(engine_, nullptr, art(), second.string()));
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

TEST_F(ScreenshotTest, DrawsTheGuiPassOverTheScene) {
  Gui gui;
  GuiStyle panel;
  panel.background = {0, 1, 0, 1};
  // The pointer is placed off the screen and not pressed, so it cannot touch the box.
  gui.BeginPass(engine_.screenSize(), {{-10, -10}, false}, 1.0f / 60);
  // Covers x 200 to 280 and y 380 to 420: the pixel at (240, 400) lies inside, while (240, 340) is
  // 40 pixels above its top edge.
  gui.Box({200, 380, 80, 40}, "", &panel);
  gui.EndPass();
  SDL_Surface* frame = RenderOffscreen(engine_, &gui, art());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(testing::PixelAt(frame, 240, 400), (Rgb{0, 255, 0})) << "the GUI box covers the sprite";
  EXPECT_EQ(testing::PixelAt(frame, 240, 340), (Rgb{255, 0, 0})) << "the sprite outside the box";
  SDL_FreeSurface(frame);
}

TEST_F(ScreenshotTest, AWindowShotFillsTheLetterboxBarsWithTheBackgroundArt) {
  folder_.Write("background.svg", testing::SolidSvg("#00ff00"));
  engine_.SetScreenSize({480, 800});
  const auto png = folder_.path() / "tall.png";
  ASSERT_TRUE(SaveWindowScreenshot(engine_, nullptr, art(), {480, 1040}, png.string(), &engine_.log()));
  SDL_Surface* image = IMG_Load(png.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->h, 1040);
  EXPECT_EQ(testing::PixelAt(image, 240, 520), (Rgb{255, 0, 0})) << "the game in the middle";
  // The 800-pixel game centred in 1040 leaves 120 pixels at each end, so rows 10 and 1030 fall in
  // the bars.
  for (int y : {10, 1030}) {
    const Rgb bar = testing::PixelAt(image, 240, y);
    EXPECT_GT(bar.g, 100) << "bar at " << y << " shows the (darkened) background";
    EXPECT_LT(bar.r, 30) << "bar at " << y;
  }
  SDL_FreeSurface(image);
  // A window that would show the game at another size than it was laid out at is refused.
  EXPECT_FALSE(SaveWindowScreenshot(engine_, nullptr, art(), {960, 1040}, png.string(), &engine_.log()));
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsAndIsLogged) {
  // Drops earlier messages, so that a line found after the save comes from the failure.
  engine_.log().TakeRecent();
  EXPECT_FALSE(SaveScreenshot(engine_, nullptr, art(), (folder_.path() / "no/such/dir/x.png").string(),
                              &engine_.log()));
  EXPECT_FALSE(engine_.log().TakeRecent().empty());
}

}  // namespace
}  // namespace sv
