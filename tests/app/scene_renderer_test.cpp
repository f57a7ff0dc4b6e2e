/*
 * Draws small scenes with SceneRenderer into an offscreen target and checks single pixels and the
 * renderer's counters. SetUp builds a new world with one orthographic camera; a test adds objects,
 * calls the fixture's Render and reads colours at points worked out from 80 pixels per unit. That
 * Render makes a new SceneRenderer each time, so no texture carries over; tests about what lasts
 * between frames call renderer_->Render instead. Table-driven tests start a new world per case so
 * that earlier objects do not show up in later ones.
 */
#include "app/scene_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "offscreen_support.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv {
namespace {

using testing::Near;
using testing::Rgb;

// 480 x 800 pixels showing world x -3..3, y -5..5: 80 pixels per unit, world (0, 0) at (240, 400).
constexpr int kWidth = 480, kHeight = 800;
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
// The background in bytes: 0.1 x 255 = 25.5 and 0.3 x 255 = 76.5 are rounded up, 0.2 x 255 is 51.
// Many checks compare with it exactly.
const Rgb kBackgroundRgb{26, 51, 77};

class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartOffscreenSdl();
    art_.Write("red.svg", testing::SolidSvg("#ff0000"));
    art_.Write("white.svg", testing::SolidSvg("#ffffff"));
    art_.Write("yellow.svg", testing::SolidSvg("#ffff00"));
    art_.Write("split.svg", testing::SplitSvg("#ff0000", "#0000ff"));
    // When a test calls SetUp again this destroys the previous world, so engine_ and camera_ must
    // be set anew below, and references to earlier objects must not be used any more.
    world_ = std::make_unique<test::EngineWorld>(test::EngineWorld::Setup{.gameData = false});
    engine_ = &world_->engine();
    camera_ = &AddCamera("Main Camera", kBackground);
  }

  // The camera stands at z -10 and looks towards positive z, so a smaller z is nearer. Half a
  // height of 5 units over 800 pixels gives the 80 pixels per unit, and the aspect 0.6 is 480 /
  // 800.
  Camera& AddCamera(const std::string& name, Color background, float depth = 0) {
    GameObject& o = engine_->CreateObject(name);
    o.SetPosition({0, 0, -10});
    Camera& camera = o.AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.aspect = 0.6f;
    camera.background = background;
    camera.depth = depth;
    return camera;
  }

  // `art` is the file name without its extension and `size` is in world units around the centre:
  // the default 2 x 2 at the origin covers columns 160 to 319 and rows 320 to 479.
  SpriteRenderer& AddSprite(const std::string& art, Vec3 at, Vec2 size = {2, 2}, int order = 0) {
    GameObject& o = engine_->CreateObject("sprite " + art);
    o.SetPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite{art, size, {0.5f, 0.5f}, {64, 64}};
    r.sortingOrder = order;
    return r;
  }

  // Replaces the renderer, so stats() and TextureCount() afterwards describe this one frame. The
  // returned pixel is the top left corner, which most scenes leave as background.
  Rgb Render() {
    renderer_ = std::make_unique<SceneRenderer>(target_.renderer(), ArtSource{art_.path(), {}}, &engine_->log());
    renderer_->Render(*engine_);
    return target_.At(0, 0);
  }
  Rgb At(int x, int y) const { return target_.At(x, y); }

  testing::TempFolder art_;
  testing::SoftwareTarget target_{kWidth, kHeight};
  std::unique_ptr<test::EngineWorld> world_;
  Engine* engine_ = nullptr;
  Camera* camera_ = nullptr;
  // Declared last so that it is destroyed first, while the SDL renderer and the engine log it was
  // given still exist.
  std::unique_ptr<SceneRenderer> renderer_;
};

TEST_F(SceneRendererTest, SpriteLineAndTextLandWhereTheCameraProjectsThem) {
  AddSprite("red", {0, 2, 0});
  GameObject& line = engine_->CreateObject("line");
  auto& l = line.AddComponent<LineRenderer>();
  // y -2 is row 560 and a width of 0.25 is 20 pixels, so the line itself fills rows 550 to 570
  // between columns 80 and 400. Row 572 below is therefore glow, not line.
  l.positions = {{-2, -2, 0}, {2, -2, 0}};
  l.startWidth = l.endWidth = 0.25f;
  l.material->color = {0, 1, 0, 1};
  GameObject& label = engine_->CreateObject("label");
  label.SetPosition({0, -4, 0});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "888";
  text.characterSize = 0.8f;
  text.color = {1, 1, 1, 1};

  EXPECT_EQ(Render(), kBackgroundRgb) << "background in the corner";
  EXPECT_EQ(At(240, 240), (Rgb{255, 0, 0})) << "sprite centre";
  EXPECT_EQ(At(170, 170), (Rgb{255, 0, 0})) << "inside the sprite's corner";
  EXPECT_EQ(At(150, 240), kBackgroundRgb) << "left of the sprite";
  EXPECT_EQ(At(240, 560), (Rgb{0, 255, 0})) << "line centre";
  EXPECT_EQ(At(100, 557), (Rgb{0, 255, 0})) << "line near its start, inside its width";
  EXPECT_EQ(At(240, 620), kBackgroundRgb) << "well below the line and its glow";
  EXPECT_NE(At(240, 572), kBackgroundRgb) << "the glow just outside the line";

  // Counts pixels in a box around the text's anchor at (240, 720) rather than sampling points,
  // which would depend on the glyph shapes. White blended over the background is never darker than
  // the background, so darker pixels must belong to the outline.
  int bright = 0, dark = 0;
  for (int y = 690; y < 750; ++y)
    for (int x = 160; x < 320; ++x) {
      const Rgb c = At(x, y);
      bright += c.r > 240 && c.g > 240 && c.b > 240;
      dark += c.r < kBackgroundRgb.r && c.b < kBackgroundRgb.b;
    }
  EXPECT_GT(bright, 300) << "white glyphs around the text's anchor";
  EXPECT_GT(dark, 50) << "a dark outline around the glyphs";
  EXPECT_EQ(At(60, 720), kBackgroundRgb) << "nothing far left of the centred text";
}

struct OverlapCase {
  const char* name;
  int firstOrder;
  float firstZ;
  int secondOrder;
  float secondZ;
  Rgb expected;  // first is red, second yellow
};

// Red covers columns 160 to 319 and yellow 200 to 359, so the sample at column 260 lies in both
// and shows whichever was drawn last.
TEST_F(SceneRendererTest, OverlapsFollowSortingOrderThenDepth) {
  const std::vector<OverlapCase> cases = {
      {"higher order on top though created first", 5, 0, 1, 0, {255, 0, 0}},
      {"same order: nearer on top", 0, -1, 0, 1, {255, 0, 0}},
      {"same order: farther below even if created later", 0, 1, 0, -1, {255, 255, 0}},
      {"same order and depth: created later on top", 0, 0, 0, 0, {255, 255, 0}},
  };
  for (const OverlapCase& c : cases) {
    SetUp();
    AddSprite("red", {0, 0, c.firstZ}, {2, 2}, c.firstOrder);
    AddSprite("yellow", {0.5f, 0, c.secondZ}, {2, 2}, c.secondOrder);
    Render();
    EXPECT_EQ(At(260, 400), c.expected) << c.name;
  }
}

struct TintCase {
  const char* name;
  const char* art;
  Color color, material;
  bool flipX;
  int x;  // sampled column at the sprite's middle row
  Rgb expected;
};

TEST_F(SceneRendererTest, SpriteTintAndFlip) {
  // Tints multiply: {1, 0.5, 1} by {0, 1, 1} gives {0, 0.5, 1}, and 0.5 x 255 rounds to 128. At
  // half alpha over the background, red is (255 + 26) / 2 = 140.5, about 141. Column 200 is the
  // middle of the sprite's left half.
  const std::vector<TintCase> cases = {
      {"plain", "white", {1, 1, 1, 1}, {1, 1, 1, 1}, false, 240, {255, 255, 255}},
      {"colour times material colour", "white", {1, 0.5f, 1, 1}, {0, 1, 1, 1}, false, 240, {0, 128, 255}},
      {"half transparent over the background", "white", {1, 1, 1, 0.5f}, {1, 1, 1, 1}, false, 240, {141, 153, 166}},
      {"left half as drawn", "split", {1, 1, 1, 1}, {1, 1, 1, 1}, false, 200, {255, 0, 0}},
      {"flipped: left half from the right", "split", {1, 1, 1, 1}, {1, 1, 1, 1}, true, 200, {0, 0, 255}},
  };
  for (const TintCase& c : cases) {
    SetUp();
    auto& sprite = AddSprite(c.art, {0, 0, 0});
    sprite.color = c.color;
    sprite.material->color = c.material;
    sprite.flipX = c.flipX;
    Render();
    // Near rather than equal, because blending and tinting may round by a level.
    EXPECT_TRUE(Near(At(c.x, 400), c.expected)) << c.name << ": " << At(c.x, 400);
  }
}

// A moving sprite streaks: past its top and bottom edges the picture fades smoothly into the
// background over half of `motionBlur` (40 pixels here), with no ghost copies standing apart; a
// sprite at rest keeps a sharp edge.
TEST_F(SceneRendererTest, MotionBlurSmearsTheSpriteAlongYAndNoneAtRest) {
  // The white 2 x 2 sprite covers rows 320..479; 1 unit is 80 pixels.
  const auto red = [&](int y) { return At(240, y).r; };
  auto& sharp = AddSprite("white", {0, 0, 0});
  Render();
  // Rows 316 and 324 lie four pixels either side of the top edge at 320, so only a sharp edge
  // passes both.
  EXPECT_TRUE(Near(At(240, 316), kBackgroundRgb)) << At(240, 316);
  EXPECT_TRUE(Near(At(240, 324), {255, 255, 255})) << At(240, 324);
  sharp.motionBlur = 1;
  Render();
  EXPECT_TRUE(Near(At(240, 400), {255, 255, 255})) << "the middle stays the picture: " << At(240, 400);
  // Red is 26 in the background and 255 in the sprite, so a value in between tells how much of the
  // picture is mixed in. All four rows lie outside the sprite but within 40 pixels of it.
  for (int y : {300, 310, 490, 500}) {
    EXPECT_GT(red(y), kBackgroundRgb.r + 10) << "row " << y << " shows the streak";
    EXPECT_LT(red(y), 245) << "row " << y << " is fainter than the picture";
  }
  // The streak may reach up to row 280 and down to about row 520; both samples lie a few pixels
  // beyond.
  EXPECT_TRUE(Near(At(240, 276), kBackgroundRgb)) << "the streak ends near the blur length: " << At(240, 276);
  EXPECT_TRUE(Near(At(240, 524), kBackgroundRgb)) << At(240, 524);
  // One level of rounding where the streak meets the background.
  for (int y = 282; y < 340; ++y) EXPECT_LE(red(y), red(y + 1) + 1) << "fading without a bump at row " << y;
  // Mirror of the loop above: from inside the sprite downwards, no row may be brighter than the
  // one before it by more than one level.
  for (int y = 460; y < 518; ++y) EXPECT_GE(red(y) + 1, red(y + 1)) << "fading without a bump at row " << y;
}

TEST_F(SceneRendererTest, PivotScaleAndRotationPlaceTheQuad) {
  auto& sprite = AddSprite("red", {0, 0, 0}, {1, 1});
  // With this pivot and the doubled x scale the quad covers columns 240 to 399 and rows 320 to
  // 399. Unscaled it would end at column 319, so the sample at column 395 proves the scale.
  sprite.sprite.pivot = {0, 0};  // lower-left corner at the object's position
  sprite.gameObject().transform.localScale = {2, 1, 1};
  Render();
  EXPECT_EQ(At(300, 360), (Rgb{255, 0, 0})) << "right of and above the position";
  EXPECT_EQ(At(200, 360), kBackgroundRgb) << "left of the pivot";
  EXPECT_EQ(At(300, 420), kBackgroundRgb) << "below the pivot";
  EXPECT_EQ(At(395, 360), (Rgb{255, 0, 0})) << "stretched to two units wide";

  SetUp();
  // The bar is 320 by 40 pixels. Lying flat it would cover column 340 at row 400; upright it
  // covers columns 220 to 259 and rows 240 to 559.
  auto& turned = AddSprite("red", {0, 0, 0}, {4, 0.5f});
  turned.gameObject().SetRotation(Quat::Euler(0, 0, 90));
  Render();
  EXPECT_EQ(At(240, 250), (Rgb{255, 0, 0})) << "a wide bar turned upright";
  EXPECT_EQ(At(340, 400), kBackgroundRgb) << "no longer wide";
}

TEST_F(SceneRendererTest, OnlyVisibleEnabledActiveDrawablesAreDrawn) {
  AddSprite("red", {0, 0, 0});
  AddSprite("red", {20, 0, 0});                         // off to the side
  AddSprite("red", {0, 0, -20});                        // behind the camera
  AddSprite("yellow", {0, 3, 0}).enabled = false;       // disabled component
  AddSprite("yellow", {0, -3, 0}).gameObject().SetActive(false);
  Render();
  // Of the five sprites one is drawn and two are culled; the disabled one and the inactive one
  // appear in neither count.
  EXPECT_EQ(renderer_->stats().items, 1u);
  EXPECT_EQ(renderer_->stats().culled, 2u);
  EXPECT_EQ(At(240, 160), kBackgroundRgb) << "disabled sprite";
  EXPECT_EQ(At(240, 640), kBackgroundRgb) << "inactive object";
}

// A picture not drawn yet that an opaque picture drawn after it wholly covers is neither
// rasterised nor drawn, until it can be seen.
TEST_F(SceneRendererTest, HiddenPicturesAreRasterisedOnlyOnceSeen) {
  AddSprite("red", {0, 0, 0});
  // Order 1 draws it after the red sprite, and its 4 x 4 units reach one unit past red on every
  // side.
  SpriteRenderer& cover = AddSprite("white", {0, 0, 0}, {4, 4}, 1);
  Render();
  EXPECT_EQ(renderer_->stats().hidden, 1u);
  EXPECT_EQ(renderer_->art().TextureCount(), 1u) << "only the cover is rasterised";
  EXPECT_EQ(At(240, 400), (Rgb{255, 255, 255}));
  cover.enabled = false;
  // Uses the same renderer again: the picture it skipped in the first frame now has to be
  // rasterised on demand.
  renderer_->Render(*engine_);
  EXPECT_EQ(renderer_->stats().hidden, 0u);
  EXPECT_EQ(At(240, 400), (Rgb{255, 0, 0})) << "drawn as soon as it shows";

  // A later camera that clears its rectangle hides the earlier cameras' pictures beneath it.
  SetUp();
  AddSprite("red", {0, 0, 0});
  Camera& elsewhere = AddCamera("Elsewhere", {0, 0, 1, 1}, 1);
  // From x 100 this camera sees no sprite, so the blue at the centre is purely its own background,
  // cleared over the whole target.
  elsewhere.gameObject().SetPosition({100, 0, -10});
  Render();
  EXPECT_EQ(renderer_->stats().hidden, 1u);
  EXPECT_EQ(At(240, 400), (Rgb{0, 0, 255}));
}

// With warming on (the window's renderer), a hidden picture is drawn in the background and made
// a texture at a frame's end, so the frame that first shows it rasterises nothing.
TEST_F(SceneRendererTest, HiddenPicturesAreWarmedBeforeTheyShow) {
  AddSprite("red", {0, 0, 0});
  SpriteRenderer& cover = AddSprite("white", {0, 0, 0}, {4, 4}, 1);
  // Built by hand because warming must be switched on before the first frame and the same renderer
  // has to live through all of them.
  renderer_ = std::make_unique<SceneRenderer>(target_.renderer(), ArtSource{art_.path(), {}}, &engine_->log());
  renderer_->art().StartWarming();
  // The background drawing finishes at an unknown time, so frames are repeated until the second
  // texture exists. The limit of 2000 frames, at least 20 seconds, only keeps a failure from
  // hanging; the ASSERT after the loop reports it.
  for (int frame = 0; frame < 2000 && renderer_->art().TextureCount() < 2; ++frame) {
    renderer_->Render(*engine_);
    SDL_Delay(10);
  }
  ASSERT_EQ(renderer_->art().TextureCount(), 2u);
  EXPECT_EQ(At(240, 400), (Rgb{255, 255, 255})) << "still covered";
  cover.enabled = false;
  renderer_->Render(*engine_);
  EXPECT_EQ(At(240, 400), (Rgb{255, 0, 0}));
  // Still two: the frame that revealed the red sprite used the warmed texture and added none.
  EXPECT_EQ(renderer_->art().TextureCount(), 2u);
}

// After a scene's first frame the window draws the pictures the scene holds but does not show
// into the disk cache, so their first appearance only reads them; they take no texture meanwhile.
TEST_F(SceneRendererTest, PicturesNotShownYetAreDrawnAheadIntoTheDiskCache) {
  AddSprite("red", {0, 0, 0});
  AddSprite("yellow", {0, 2, 0}).gameObject().SetActive(false);
  AddSprite("white", {0, -2, 0}).enabled = false;
  AddSprite("split", {50, 0, 0}).gameObject().SetActive(false);  // where no camera looks
  testing::TempFolder disk;
  renderer_ = std::make_unique<SceneRenderer>(target_.renderer(), ArtSource{art_.path(), {}, {}, disk.path()},
                                              &engine_->log());
  renderer_->art().StartWarming();
  const auto files = [&] {
    int pictures = 0;
    // Counts by extension, so files of any other kind in the folder do not disturb the number.
    for (const auto& file : std::filesystem::directory_iterator(disk.path())) pictures += file.path().extension() == ".raster";
    return pictures;
  };
  // The only frame of this test. The files for yellow and white must appear afterwards without
  // further rendering.
  renderer_->Render(*engine_);
  for (int i = 0; i < 2000 && files() < 3; ++i) SDL_Delay(10);
  // The wait above ends as soon as three files exist. This pause gives a wrongly drawn fourth one,
  // for the split picture, time to show up.
  SDL_Delay(50);
  EXPECT_EQ(files(), 3) << "red as drawn, yellow and white ahead; split is culled";
  EXPECT_EQ(renderer_->art().TextureCount(), 1u);
  EXPECT_EQ(renderer_->stats().items, 1u);
}

struct CoverCase {
  const char* name;
  Vec3 at;
  Vec2 size;
  int order;
  float alpha;
  float turn;  // degrees about the view axis
};

// Each case breaks one condition for hiding a picture, so both pictures must be rasterised. The
// cover turned by 10 degrees does still contain the red square, which shows that a turned cover is
// not counted as hiding at all, whatever it covers.
TEST_F(SceneRendererTest, PicturesAreDrawnUnlessWhollyHiddenByAnOpaqueOneDrawnLater) {
  const std::vector<CoverCase> cases = {
      {"cover drawn first", {0, 0, 0}, {4, 4}, -1, 1, 0},
      {"cover leaves an edge", {0.1f, 0, 0}, {2, 4}, 1, 1, 0},
      {"translucent cover", {0, 0, 0}, {4, 4}, 1, 0.99f, 0},
      {"turned cover", {0, 0, 0}, {4, 4}, 1, 1, 10},
  };
  for (const CoverCase& c : cases) {
    SetUp();
    AddSprite("red", {0, 0, 0});
    SpriteRenderer& cover = AddSprite("yellow", c.at, c.size, c.order);
    cover.color.a = c.alpha;
    cover.gameObject().SetRotation(Quat::Euler(0, 0, c.turn));
    Render();
    EXPECT_EQ(renderer_->stats().hidden, 0u) << c.name;
    EXPECT_EQ(renderer_->art().TextureCount(), 2u) << c.name;
  }
  // The covered sprite shows where the cover leaves its edge.
  SetUp();
  AddSprite("red", {0, 0, 0});
  AddSprite("yellow", {0.1f, 0, 0}, {2, 4}, 1);
  Render();
  // The cover starts at x -0.9, column 168, which leaves columns 160 to 167 of the red sprite
  // visible.
  EXPECT_EQ(At(162, 400), (Rgb{255, 0, 0}));
}

TEST_F(SceneRendererTest, MissingArtIsAMagentaBoxLoggedOnce) {
  AddSprite("nowhere", {0, 0, 0});
  AddSprite("nowhere", {0, 3, 0});
  Render();
  EXPECT_EQ(At(240, 400), (Rgb{255, 0, 255}));
  int lines = 0;
  // Both sprites ask for the same missing name, yet the history may mention it once only.
  for (const std::string& line : engine_->log().History()) lines += line.find("nowhere") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera& left = AddCamera("Left", {0, 0, 1, 1}, 1);
  // The left half is 240 pixels wide, so the world origin moves to column 120 for this camera. Its
  // depth of 1 makes it draw after the main camera, whose picture it clears there.
  left.viewport = {0, 0, 0.5f, 1};
  AddSprite("red", {0, 0, 0}, {0.5f, 0.5f});
  Render();
  EXPECT_EQ(At(60, 100), (Rgb{0, 0, 255})) << "the later camera cleared the left half";
  EXPECT_EQ(At(400, 100), kBackgroundRgb) << "the right half keeps the first camera's background";
  EXPECT_EQ(At(120, 400), (Rgb{255, 0, 0})) << "the left camera shows the sprite at its own centre";
  EXPECT_EQ(renderer_->stats().cameras, 2u);

  SetUp();
  // SetUp has already discarded the left camera, so this leaves no enabled camera at all.
  camera_->enabled = false;
  Render();
  EXPECT_EQ(renderer_->stats().cameras, 0u);
}

TEST_F(SceneRendererTest, ClipAreasHideWhatTheirDescendantsDrawOutsideThem) {
  GameObject& window = engine_->CreateObject("reels");
  window.SetPosition({1, 0, 0});
  auto& area = window.AddComponent<ClipArea>();
  // Relative to the window object at x 1, so the area covers columns 160 to 319 and rows 320 to
  // 479.
  area.center = {-1, 0};  // the area is centred on the world origin
  area.size = {2, 2};
  SpriteRenderer& strip = AddSprite("red", {0, 0, 0}, {1, 6});
  // Relies on SetParent keeping the world position: carried along to x 1, the strip would cover
  // columns 280 to 359 and miss the samples at column 240.
  strip.gameObject().SetParent(&window);
  AddSprite("yellow", {0, -3.5f, 0}, {1, 1});  // not below the clip area: drawn whole
  Render();
  EXPECT_EQ(At(240, 400), (Rgb{255, 0, 0})) << "inside the area";
  EXPECT_EQ(At(240, 330), (Rgb{255, 0, 0})) << "near the area's top edge";
  EXPECT_EQ(At(240, 300), kBackgroundRgb) << "the strip above the area is hidden";
  EXPECT_EQ(At(240, 680), (Rgb{255, 255, 0})) << "other objects are not clipped";

  area.enabled = false;
  Render();
  EXPECT_EQ(At(240, 300), (Rgb{255, 0, 0})) << "a disabled area clips nothing";
}

TEST_F(SceneRendererTest, MeshTrianglesDrawFarFirstWithVertexAndMaterialColours) {
  auto mesh = std::make_shared<Mesh>();
  // Two overlapping squares in one sub-mesh each: the near one (z -1) is listed first.
  mesh->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                    {-0.5f, -0.5f, 1}, {1.5f, -0.5f, 1}, {1.5f, 1.5f, 1}, {-0.5f, 1.5f, 1}};
  mesh->colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1},
                  {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  // In listed order the far square would be painted over the near one, so red at the overlap shows
  // that triangles are sorted by depth across sub-meshes.
  mesh->subMeshes = {{0, 1, 2, 0, 2, 3}, {4, 5, 6, 4, 6, 7}};
  GameObject& o = engine_->CreateObject("mesh");
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  // One material per sub-mesh, in the same order. The far square has white vertices, so its green
  // comes from the material alone; the near one gets its red from the vertices.
  r.materials = {MakeMaterial({1, 1, 1, 1}), MakeMaterial({0, 1, 0, 1})};
  Render();
  EXPECT_EQ(At(260, 380), (Rgb{255, 0, 0})) << "the near square covers the overlap";
  EXPECT_EQ(At(340, 300), (Rgb{0, 255, 0})) << "the far square, tinted by its material";
}

// A square seen from the camera at negative z: wound clockwise on the side it faces, which the
// back-face culling keeps.
std::shared_ptr<Mesh> FacingSquare(bool clockwiseFromCamera, float z = 0) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-1, 1, z}, {1, 1, z}, {1, -1, z}, {-1, -1, z}};
  // The corners run clockwise from the top left as the camera sees them, so 0, 1, 2 is clockwise;
  // swapping the last two indices of each triangle reverses it.
  mesh->subMeshes = {clockwiseFromCamera ? std::vector<int32_t>{0, 1, 2, 0, 2, 3} : std::vector<int32_t>{0, 2, 1, 0, 3, 2}};
  return mesh;
}

TEST_F(SceneRendererTest, CulledMaterialsDrawOnlyTheSideThatFacesTheCamera) {
  struct Case {
    bool clockwise;
    bool cull;
    float turnDegrees;  // about the y axis
    bool drawn;
  };
  // Turning by 180 degrees shows the other side and so swaps which winding survives. At 60 degrees
  // the same side still faces the camera, and the square, half as wide, still covers the sampled
  // centre.
  const Case cases[] = {
      {true, true, 0, true},    {false, true, 0, false}, {false, false, 0, true},
      {true, true, 180, false}, {false, true, 180, true}, {true, true, 60, true},
  };
  for (const Case& c : cases) {
    world_ = std::make_unique<test::EngineWorld>(test::EngineWorld::Setup{.gameData = false});
    engine_ = &world_->engine();
    camera_ = &AddCamera("Main Camera", kBackground);
    GameObject& o = engine_->CreateObject("card");
    o.SetRotation(Quat::AxisAngle({0, 1, 0}, c.turnDegrees));
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = FacingSquare(c.clockwise);
    r.materials = {MakeMaterial({1, 0, 0, 1})};
    r.materials[0]->cullBackFaces = c.cull;
    Render();
    // Compares two booleans so that one check serves the cases that draw and those that must not.
    EXPECT_EQ(At(240, 400) == (Rgb{255, 0, 0}), c.drawn)
        << "clockwise " << c.clockwise << " cull " << c.cull << " turned " << c.turnDegrees;
  }
}

TEST_F(SceneRendererTest, LayeredMeshesKeepTheirOwnTriangleOrder) {
  // A big quad and a small one a hair in front of it, tilted so that the small quad's centre lies
  // farther than the big quad's: sorted far to near the small quad would vanish behind.
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-2, 2, 0},         {2, 2, 0},          {2, -2, 0},         {-2, -2, 0},
                    {1, 0.5f, -0.01f},  {1.8f, 0.5f, -0.01f}, {1.8f, -0.5f, -0.01f}, {1, -0.5f, -0.01f}};
  mesh->colors = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1},
                  {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
  mesh->subMeshes = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
  GameObject& o = engine_->CreateObject("card");
  // The turn moves the small quad's centre, at x 1.4, about 1.4 x sin 50 = 1.07 units away from
  // the camera, while the big quad's centre stays put. The 0.01 it lies in front cannot make up
  // for that.
  o.SetRotation(Quat::AxisAngle({0, 1, 0}, -50));
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.materials = {MakeMaterial()};
  // Triangles are now painted as listed, and the small quad's come last in the index list, so it
  // ends on top.
  r.depthSortTriangles = false;
  Render();
  // The turn also narrows the card, so the sample point is projected through the camera. At y 0 it
  // falls on the middle row.
  const Vec3 centre = camera_->WorldToScreenPoint(o.TransformPoint({1.4f, 0, -0.01f}));
  EXPECT_EQ(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), (Rgb{0, 0, 255}));
  r.depthSortTriangles = true;
  Render();
  EXPECT_EQ(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), (Rgb{255, 255, 255}))
      << "sorted far to near, the small quad is hidden: the case the flag exists for";
}

TEST_F(SceneRendererTest, PerspectiveCamerasShowNearThingsLarger) {
  camera_->orthographic = false;
  camera_->fieldOfView = 60;
  AddSprite("red", {-1.5f, 0, 5}, {1, 1});   // 15 units away
  AddSprite("yellow", {0.8f, 0, -5}, {1, 1});  // 5 units away: three times as large
  Render();
  // 800 pixels cover 2 d tan 30 units at distance d.
  const float near = 800 / (2 * 5 * std::tan(3.14159265f / 6)), far = 800 / (2 * 15 * std::tan(3.14159265f / 6));
  // `near` is about 139 pixels per unit and `far` about 46. The sample 0.4 units from each centre
  // lies inside the half width of 0.5, the one at 0.6 units outside it; a red sprite as large as
  // the yellow one would still cover that last point.
  const int yellowX = static_cast<int>(240 + 0.8f * near), redX = static_cast<int>(240 - 1.5f * far);
  EXPECT_EQ(At(yellowX + static_cast<int>(0.4f * near), 400), (Rgb{255, 255, 0}));
  EXPECT_EQ(At(redX + static_cast<int>(0.4f * far), 400), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(redX + static_cast<int>(0.6f * far) + 2, 400), kBackgroundRgb) << "the far sprite is small";
}

TEST_F(SceneRendererTest, LightsAddAGlowAndParticlesDrawAsSprites) {
  GameObject& lamp = engine_->CreateObject("lamp");
  lamp.SetPosition({-1.5f, 3, 0});
  auto& light = lamp.AddComponent<Light>();
  light.color = {1, 0.8f, 0.2f, 1};
  light.range = 1;
  GameObject& fountain = engine_->CreateObject("fountain");
  fountain.SetPosition({1, -2, 0});
  auto& emitter = fountain.AddComponent<ParticleEmitter>();
  emitter.sprite = Sprite{"yellow", {1, 1}, {0.5f, 0.5f}, {64, 64}};
  emitter.emitting = true;
  // No spread, speed or gravity: the particles stay at the emitter's position, (1, -2), which is
  // pixel (320, 560).
  emitter.areaSize = {};
  emitter.velocityMin = emitter.velocityMax = {};
  emitter.gravity = {};
  // Rendering does not advance the world; the steps give the emitter time to release particles
  // before the frame is drawn.
  for (int i = 0; i < 30; ++i) engine_->Step();
  Render();
  // The lamp at (-1.5, 3) projects to this pixel. Its range of 1 unit is 80 pixels, so the sample
  // 100 rows lower must be untouched.
  const Rgb glow = At(120, 160);
  EXPECT_GT(glow.r, kBackgroundRgb.r + 60) << glow;
  EXPECT_GT(glow.g, kBackgroundRgb.g + 40) << glow;
  EXPECT_EQ(At(120, 260), kBackgroundRgb) << "outside the light's range";
  EXPECT_EQ(At(320, 560), (Rgb{255, 255, 0})) << "particles at the emitter";
}

}  // namespace
}  // namespace sv
