/*
 * Tests how an opaque picture can hide what is drawn beneath it, in three stages: finding an
 * opaque rectangle in a surface, turning it into whole screen pixels, and asking whether a box
 * lies inside one stored area. The fixture draws quads over a red background with a software
 * renderer, so the boxes from OpaquePixels and Footprint are held against pixels that were really
 * painted. The other tests compare against boxes worked out by hand. Pixel boxes are half-open: x0
 * and y0 belong to the box, x1 and y1 do not.
 */
#include "app/occlusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/opaque_area.h"
#include "offscreen_support.h"

namespace sv {
namespace {

using testing::Rgb;

// A 32-bit ARGB surface, transparent, with an opaque block [x0, x1) x [y0, y1).
SDL_Surface* SurfaceWithBlock(int w, int h, int x0, int y0, int x1, int y1) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // SDL_FillRect writes the colour without blending, so alpha 0 and then alpha 255 land in the
  // surface as given. Both fills are white, which leaves alpha as the only difference between
  // block and margin.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  const SDL_Rect block{x0, y0, x1 - x0, y1 - y0};
  SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return s;
}

TEST(OpaqueAreaTest, FindsTheOpaqueBlockWithItsInnerSidesMovedInForFiltering) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;  // the opaque block of a 40 x 20 picture
    Rect area;           // expected, in texture coordinates
  };
  // A side on the picture's edge stays put, and an inner side moves in by one pixel. With a margin
  // of 4 the block 4..36 x 4..16 shrinks to 5..35 x 5..15, which is 30 of 40 wide and 10 of 20
  // high. The last block fills columns 0 to 9 only, and the expected area is empty rather than a
  // narrow strip.
  const std::vector<Case> cases = {
      {"all opaque", 0, 0, 40, 20, {0, 0, 1, 1}},
      {"a transparent margin of 4", 4, 4, 36, 16, {5 / 40.0f, 5 / 20.0f, 30 / 40.0f, 10 / 20.0f}},
      {"opaque to the left and top edges", 0, 0, 30, 15, {0, 0, 29 / 40.0f, 14 / 20.0f}},
      {"a transparent centre", 0, 0, 10, 20, {}},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = SurfaceWithBlock(40, 20, c.x0, c.y0, c.x1, c.y1);
    const Rect area = OpaqueArea(s);
    SDL_FreeSurface(s);
    EXPECT_NEAR(area.x, c.area.x, 1e-6) << c.what;
    EXPECT_NEAR(area.y, c.area.y, 1e-6) << c.what;
    EXPECT_NEAR(area.w, c.area.w, 1e-6) << c.what;
    EXPECT_NEAR(area.h, c.area.h, 1e-6) << c.what;
  }
}

TEST(OpaqueAreaTest, AnOpaqueCrossGivesItsLargerBar) {
  // A plus sign: the wide bar (36 x 8) is larger than the tall one (8 x 16).
  SDL_Surface* s = SurfaceWithBlock(40, 20, 2, 6, 38, 14);
  const SDL_Rect tall{16, 2, 8, 16};
  SDL_FillRect(s, &tall, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  const Rect area = OpaqueArea(s);
  SDL_FreeSurface(s);
  // The wide bar touches no edge of the picture, so it loses one pixel on each of its four sides:
  // 36 x 8 becomes 34 x 6. The tall bar would have given 6 x 14.
  EXPECT_NEAR(area.w * 40, 34, 1e-4);
  EXPECT_NEAR(area.h * 20, 6, 1e-4);
}

// An opaque white picture drawn as one quad over red, as the scene's sprites are.
class OcclusionTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 64;
  void SetUp() override {
    testing::StartOffscreenSdl();
    SDL_Surface* white = SurfaceWithBlock(16, 16, 0, 0, 16, 16);
    // The texture takes its own copy of the pixels, so the surface can be freed below.
    texture_ = SDL_CreateTextureFromSurface(target_.renderer(), white);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_FreeSurface(white);
  }
  // Runs before target_ is destroyed. Destroying a renderer also frees its textures, so the
  // texture has to go first.
  void TearDown() override { SDL_DestroyTexture(texture_); }

  // Corners run bottom left, bottom right, top right, top left, with y growing downwards; tests
  // that change single vertices by index rely on this order. The item is returned as a copy
  // because the list that holds it ends with the call.
  DrawItem Quad(float x0, float y0, float x1, float y1, Uint8 alpha = 255) const {
    DrawList list;
    DrawItem& item = list.Add(0, 0, texture_);
    const Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawList::AddQuad(item, corners, uv, {255, 255, 255, alpha});
    item.opaque = {0, 0, 1, 1};
    return item;
  }
  // Draws `item` over red; the pixels it left red are false.
  std::vector<bool> Painted(const DrawItem& item) {
    SDL_SetRenderDrawColor(target_.renderer(), 255, 0, 0, 255);
    SDL_RenderClear(target_.renderer());
    DrawList list;
    // The assignment replaces the whole new item, texture included, so the null texture passed to
    // Add is never drawn.
    list.Add(0, 0, nullptr) = item;
    list.Submit(target_.renderer(), bounds_);
    std::vector<bool> painted;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) painted.push_back(!(target_.At(x, y) == Rgb{255, 0, 0}));
    return painted;
  }

  testing::SoftwareTarget target_{kSide, kSide};
  SDL_Rect bounds_{0, 0, kSide, kSide};
  SDL_Texture* texture_ = nullptr;
};

TEST_F(OcclusionTest, OpaquePixelsAreAllPaintedAndFootprintsHoldEveryPaintedPixel) {
  // Whole and fractional corners, float noise around whole ones, and quads past the edges.
  const std::vector<Rect> quads = {{0, 0, 64, 64},       {8, 8, 20, 20},           {7.3f, 9.6f, 20.5f, 11.2f},
                                   {-0.00001f, 0, 64.00001f, 63.99999f},            {3.99999f, 4.00001f, 9.99998f, 10},
                                   {-10.4f, -3.7f, 30.2f, 90.9f},                   {0.5f, 0.5f, 1.2f, 1.7f},
                                   {12.7f, 30.1f, 0.6f, 0.6f},                      {40.49f, 2.51f, 23.5f, 0.98f}};
  // Checks a chain for each quad: every pixel in the sure box is painted, and every painted pixel
  // is in the touched box. If the sure box were too large or the footprint too small, something
  // still visible could be taken for hidden.
  for (const Rect& q : quads) {
    const DrawItem item = Quad(q.x, q.y, q.x + q.w, q.y + q.h);
    const PixelBox sure = OpaquePixels(item, bounds_), touched = Footprint(item, bounds_);
    const std::vector<bool> painted = Painted(item);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const bool inSure = x >= sure.x0 && x < sure.x1 && y >= sure.y0 && y < sure.y1;
        const bool inTouched = x >= touched.x0 && x < touched.x1 && y >= touched.y0 && y < touched.y1;
        const bool p = painted[static_cast<size_t>(y * kSide + x)];
        if (inSure) {
          EXPECT_TRUE(p) << "(" << x << ", " << y << ") of " << q.x << " " << q.y << " " << q.w << " " << q.h;
        }
        if (p) {
          EXPECT_TRUE(inTouched) << "(" << x << ", " << y << ") of " << q.x << " " << q.y << " " << q.w << " " << q.h;
        }
      }
  }
  // Empty sure boxes would pass the loop above, so two exact results are required as well. The
  // second quad runs from -5 to 70 and is cut to 0..64.
  EXPECT_EQ(OpaquePixels(Quad(0, 0, 64, 64), bounds_), (PixelBox{0, 0, 64, 64})) << "a picture on whole pixels covers them all";
  EXPECT_EQ(OpaquePixels(Quad(-5, -5, 70, 70), bounds_), (PixelBox{0, 0, 64, 64})) << "kept within the camera";
}

TEST_F(OcclusionTest, OnlyOpaqueUprightWholePicturesHide) {
  struct Case {
    const char* what;
    void (*change)(DrawItem&);
  };
  // Each change spoils one condition: a single vertex at alpha 254 is enough, moving one corner by
  // 3 slants a side, and a right-hand texture x of 0.5 shows only the left half of the texture.
  const std::vector<Case> cases = {
      {"translucent", [](DrawItem& i) { i.vertices[2].color.a = 254; }},
      {"added light", [](DrawItem& i) { i.blend = SDL_BLENDMODE_ADD; }},
      {"no opaque part", [](DrawItem& i) { i.opaque = {}; }},
      {"turned", [](DrawItem& i) { i.vertices[0].position.x += 3; }},
      {"part of its texture", [](DrawItem& i) { i.vertices[1].tex_coord.x = i.vertices[2].tex_coord.x = 0.5f; }},
  };
  for (const Case& c : cases) {
    DrawItem item = Quad(8, 8, 40, 40);
    // The unchanged quad must hide something first; otherwise an empty box after the change would
    // prove nothing.
    ASSERT_FALSE(OpaquePixels(item, bounds_).empty());
    c.change(item);
    EXPECT_TRUE(OpaquePixels(item, bounds_).empty()) << c.what;
  }
}

TEST_F(OcclusionTest, AnOpaquePartInsideThePictureCoversOnlyItsOwnPixels) {
  DrawItem item = Quad(10, 10, 42, 42);  // 32 pixels for texture coordinates 0..1
  item.opaque = {0.25f, 0, 0.5f, 1};     // x 18..34 on the screen
  // The left side is 10 + 0.25 * 32 = 18 and the right side 10 + 0.75 * 32 = 34. No filtering
  // margin is taken off at this stage.
  EXPECT_EQ(OpaquePixels(item, bounds_), (PixelBox{18, 10, 34, 42}));
  DrawItem flipped = item;
  for (SDL_Vertex& v : flipped.vertices) v.tex_coord.x = 1 - v.tex_coord.x;  // texture x 0.25..0.75 is screen 18..34
  flipped.opaque = {0, 0, 0.25f, 1};                                         // the right quarter on the screen
  // After the flip, screen x is 42 - 32 * u, so texture x 0..0.25 lands on 34..42.
  EXPECT_EQ(OpaquePixels(flipped, bounds_), (PixelBox{34, 10, 42, 42}));
}

TEST(HiddenAreaTest, HidesWhatLiesInsideOneArea) {
  HiddenArea hidden;
  EXPECT_FALSE(hidden.Hides({0, 0, 1, 1}));
  // An empty box has no pixel to show, so it counts as hidden even when no area has been added.
  EXPECT_TRUE(hidden.Hides({}));
  hidden.Add({0, 0, 10, 10});
  hidden.Add({10, 0, 20, 10});
  EXPECT_TRUE(hidden.Hides({2, 2, 10, 10}));
  EXPECT_TRUE(hidden.Hides({10, 0, 20, 10}));
  // Columns 5..15 are covered by the two areas together but by neither alone. Answering false only
  // costs a draw that was not needed.
  EXPECT_FALSE(hidden.Hides({5, 0, 15, 10})) << "two areas side by side are not joined";
  EXPECT_FALSE(hidden.Hides({2, 2, 11, 10}));
}

}  // namespace
}  // namespace sv
