/*
 * Checks how pictures are rounded to size steps, rasterised, cached, warmed on a background
 * thread, saved to disk and smeared. A request for a name and a shown size is turned into a step,
 * and the cache returns the texture held for that step or makes one. EndFrame is the other half:
 * it uploads what the warming thread has finished, lets go of textures long unused and renews the
 * allowance of new smears. The tests tell reuse from redrawing by comparing texture pointers and
 * TextureCount.
 */
#include "app/art_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <vector>

#include "offscreen_support.h"
#include "platform/log.h"

namespace sv {
namespace {

// A step counts sixteenths of a doubling at both sizes; small pictures simply use multiples of
// four. The scale is rounded up so that a texture is not stretched when shown: 2^(1/4) is about
// 1.189, so 1.18 takes one quarter and 1.19 needs two.
TEST(ArtScaleStepTest, RoundsUpInQuarterDoublingsUpTo256PixelsAndInSixteenthsAbove) {
  struct Case {
    float scale;
    float side;    // the picture's larger side at scale 1, pixels
    int quarters;  // the step's scale is 2^(quarters/4)
  };
  const std::vector<Case> cases = {
      {1, 100, 0},    {1.1f, 100, 1},  {1.18f, 100, 1}, {1.19f, 100, 2},
      {2, 100, 4},    {0.5f, 100, -4}, {0.6f, 100, -2}, {1.04f, 240, 1},  // 250 pixels: still quarters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleStep(c.scale, c.side), c.quarters * 4) << c.scale << " of " << c.side;
    // The step must not be smaller than the scale asked for; the factor 0.999 leaves room for
    // float rounding.
    EXPECT_GE(StepScale(ScaleStep(c.scale, c.side)), c.scale * 0.999f) << c.scale;
  }
  struct FineCase {
    float scale;
    float side;
    int sixteenths;  // the step's scale is 2^(sixteenths/16)
  };
  // One sixteenth of a doubling is about 1.0443, so 1.04 fits step 1 while 1.045 just misses it
  // and takes step 2. Below scale 1 the steps are negative: 0.33 gives -25, a scale of about
  // 0.339.
  const std::vector<FineCase> fine = {
      {1, 800, 0},  {1.04f, 800, 1}, {1.045f, 800, 2}, {1.1f, 480, 3},
      {0.5f, 800, -16}, {0.33f, 952, -25},  // 322 pixels
      {1.1f, 250, 3},  // 285 pixels after the fine step: above the limit
  };
  for (const FineCase& c : fine) {
    const int step = ScaleStep(c.scale, c.side);
    EXPECT_EQ(step, c.sixteenths) << c.scale << " of " << c.side;
    EXPECT_GE(StepScale(step), c.scale * 0.999f) << c.scale;
    // The bound is a hair above 2^(1/16), so a result one step too high fails.
    EXPECT_LT(StepScale(step), c.scale * 1.045f) << "at most a sixteenth of a doubling above " << c.scale;
  }
}

// Three pictures cover the ways a name can resolve: a good file under its own name, one reached
// through a registry entry, and one that exists but cannot be parsed. The caches are locals of the
// tests, so the renderer and log they point to outlive them.
class ArtCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartOffscreenSdl();
    folder_.Write("wide.svg", testing::SolidSvg("#00ff00", 100, 50));
    folder_.Write("renamed_file.svg", testing::SolidSvg("#0000ff", 40, 40));
    folder_.Write("broken.svg", "<svg this is not a picture");
    log_.SetEcho(false);
  }
  testing::TempFolder folder_;
  testing::SoftwareTarget target_{64, 64};
  Log log_;
};

TEST_F(ArtCacheTest, RasterisesAtTheShownSizeAndReusesNearbySizes) {
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  EXPECT_EQ(cache.NaturalSize("wide"), (Vec2{100, 50}));
  const ArtTexture natural = cache.Get("wide", 100, 50);
  ASSERT_NE(natural.texture, nullptr);
  EXPECT_FALSE(natural.placeholder);
  EXPECT_EQ(natural.width, 100);
  EXPECT_EQ(natural.height, 50);
  EXPECT_EQ(cache.Get("wide", 90, 45).texture, natural.texture) << "a slightly smaller size reuses it";
  // The width needs scale 1.05 and the height just 0.2; the larger one decides, giving the step of
  // about 1.189 and a texture some 119 pixels wide.
  const ArtTexture bigger = cache.Get("wide", 105, 10);
  EXPECT_NE(bigger.texture, natural.texture) << "a larger size gets the next step";
  EXPECT_GE(bigger.width, 105);
  EXPECT_NEAR(bigger.height, bigger.width / 2, 1) << "the aspect ratio is kept";
  EXPECT_EQ(cache.Get("wide", 104, 52).texture, bigger.texture);
  EXPECT_EQ(cache.TextureCount(), 2u);
  // An enormous request is held to the largest side instead of asking for a texture of a million
  // pixels.
  EXPECT_LE(cache.Get("wide", 1e6f, 1e6f).width, ArtCache::kMaxSide);
}

TEST_F(ArtCacheTest, ALargePictureGetsATextureCloseToItsShownSizeAndReusesItNearby) {
  folder_.Write("backdrop.svg", testing::SolidSvg("#204080", 300, 500));
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  // The larger side would be 520 pixels, above 256, so fine steps apply: 1.04 rounds up to about
  // 1.0443, or 522 pixels high.
  const ArtTexture shown = cache.Get("backdrop", 312, 520);  // 1.04 times its size
  ASSERT_NE(shown.texture, nullptr);
  EXPECT_GE(shown.height, 520);
  EXPECT_LE(shown.height, 524) << "a sixteenth of a doubling above 500, not a quarter (595)";
  EXPECT_NEAR(shown.width, shown.height * 0.6, 1) << "the aspect ratio is kept";
  EXPECT_EQ(cache.Get("backdrop", 306, 510).texture, shown.texture) << "a slightly smaller size reuses it";
  // Scale 1.1 rounds up to three sixteenths, about 1.139, while the 313 by 521 below (scale 1.043)
  // still fits the first step.
  EXPECT_NE(cache.Get("backdrop", 330, 550).texture, shown.texture) << "a larger size gets the next step";
  EXPECT_EQ(cache.Get("backdrop", 313, 521).texture, shown.texture);
  EXPECT_EQ(cache.TextureCount(), 2u);
}

TEST_F(ArtCacheTest, UsesTheRegistryFileAndFallsBackToTheName) {
  // "blue" has an entry naming its file; "wide" has none and is looked for as wide.svg.
  ArtCache cache(target_.renderer(), {folder_.path(), {{"blue", "renamed_file.svg"}}}, &log_);
  EXPECT_FALSE(cache.Get("blue", 40, 40).placeholder);
  EXPECT_FALSE(cache.Get("wide", 40, 40).placeholder);
}

TEST_F(ArtCacheTest, MissingOrBrokenArtIsAPlaceholderLoggedOnce) {
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  for (const char* name : {"absent", "broken"}) {
    // Repeated requests show that a failure is remembered: six Gets and two NaturalSize calls
    // leave two log lines.
    for (int i = 0; i < 3; ++i) {
      const ArtTexture t = cache.Get(name, 50, 50);
      EXPECT_TRUE(t.placeholder) << name;
      EXPECT_NE(t.texture, nullptr) << name;
    }
    EXPECT_EQ(cache.NaturalSize(name), (Vec2{})) << name;
  }
  EXPECT_EQ(log_.TakeRecent().size(), 2u) << "one line per missing picture";
  // The placeholder is drawable but is not counted among the cached textures.
  EXPECT_EQ(cache.TextureCount(), 0u);
}

TEST_F(ArtCacheTest, ReleasesTexturesUnusedForAWhile) {
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  cache.Get("wide", 100, 50);
  cache.Get("wide", 400, 200);
  // Runs one frame more than the limit. The small size is asked for in each frame and stays, while
  // the large one was used once, before the loop.
  for (int frame = 0; frame <= ArtCache::kUnusedFramesKept; ++frame) {
    cache.Get("wide", 100, 50);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.TextureCount(), 1u) << "only the size still in use is kept";
}

// Ends frames until `done` holds (the warming thread finishes in its own time), at most ~20 s.
template <typename Done>
bool EndFramesUntil(ArtCache& cache, Done done) {
  // The condition is tested before a frame is ended, so one that already holds costs no frame. It
  // is asked again after the loop, so `done` must be safe to call repeatedly.
  for (int i = 0; i < 2000 && !done(); ++i) {
    cache.EndFrame();
    SDL_Delay(10);
  }
  return done();
}

TEST_F(ArtCacheTest, WarmedPicturesAreDrawnInTheBackgroundAndUploadedAtAFramesEnd) {
  ArtCache cold(target_.renderer(), {folder_.path(), {}}, &log_);
  cold.Warm("wide", 100, 50);
  cold.EndFrame();
  EXPECT_FALSE(cold.Drawn("wide", 100, 50)) << "nothing is warmed before StartWarming";

  testing::TempFolder disk;
  ArtCache cache(target_.renderer(), {folder_.path(), {}, {}, disk.path()}, &log_);
  cache.StartWarming();
  cache.Warm("wide", 100, 50);
  cache.Warm("wide", 100, 50);  // asked twice, drawn once
  cache.Warm("nowhere", 10, 10);  // missing art: nothing to warm, logged once as ever
  // Waits for the background drawing; the texture appears at the end of a frame, without a Get.
  ASSERT_TRUE(EndFramesUntil(cache, [&] { return cache.TextureCount() == 1; }));
  EXPECT_TRUE(cache.Drawn("wide", 100, 50));
  const ArtTexture warmed = cache.Get("wide", 100, 50);
  EXPECT_EQ(warmed.width, 100);
  EXPECT_FALSE(warmed.placeholder);
  // The opaque area is a fraction of the picture, from 0 to 1 on both axes, not a number of
  // pixels.
  EXPECT_EQ(warmed.opaque, (Rect{0, 0, 1, 1})) << "a solid picture is opaque throughout";
  EXPECT_EQ(cache.TextureCount(), 1u) << "Get used the warmed texture";
  size_t files = 0;
  // Adds 1 for each file with the cache's extension, so other files in the folder would not change
  // the count.
  for (const auto& file : std::filesystem::directory_iterator(disk.path())) files += file.path().extension() == ".raster";
  EXPECT_EQ(files, 1u) << "the warming thread keeps what it drew in the cache folder";
}

TEST_F(ArtCacheTest, AWarmingCachePrunesTheDiskCacheAfterItsFirstFrame) {
  testing::TempFolder disk;
  // Named as a real entry of the cache would be, but for art that this run does not draw.
  const std::filesystem::path stale = disk.path() / (RasterDiskCache::KeyOf("old art", 1, 0).Hex() + ".raster");
  disk.Write(stale.filename().string(), "old pixels");
  disk.Write("notes.txt", "not the cache's");
  // One day past the time unused files are kept, so the age test cannot fall on its boundary. The
  // notes get the same age, so what saves them is their name.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - RasterDiskCache::kUnusedKept - std::chrono::hours(24);
  std::filesystem::last_write_time(stale, longAgo);
  std::filesystem::last_write_time(disk.path() / "notes.txt", longAgo);
  ArtCache cache(target_.renderer(), {folder_.path(), {}, {}, disk.path()}, &log_);
  cache.StartWarming();
  cache.Get("wide", 100, 50);
  // The old file may vanish some frames later, so frames are ended until it is gone.
  EXPECT_TRUE(EndFramesUntil(cache, [&] { return !std::filesystem::exists(stale); }));
  EXPECT_TRUE(std::filesystem::exists(disk.path() / "notes.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}), 2) << "this run's picture and the notes";
}

TEST_F(ArtCacheTest, AWarmedPictureNeededAtOnceIsDrawnOnceWhereverItIsInHand) {
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  cache.StartWarming();
  // Six sizes a doubling apart, so six size steps.
  for (float width : {25, 50, 100, 200, 400, 800}) cache.Warm("wide", width, width / 2);
  // Queued, in hand or finished: each is drawn once, whichever thread draws it.
  for (float width : {800, 25, 200}) EXPECT_FALSE(cache.Get("wide", width, width / 2).placeholder);
  // Three textures for the three Gets; the other warmed sizes cannot show yet, because no frame
  // has ended.
  EXPECT_EQ(cache.TextureCount(), 3u);
  ASSERT_TRUE(EndFramesUntil(cache, [&] { return cache.TextureCount() == 6; }));
  // One more frame, in case a picture drawn for a Get were also delivered by the warming thread:
  // the count must stay at six.
  cache.EndFrame();
  EXPECT_EQ(cache.TextureCount(), 6u);
}

TEST(ArtSmearRowsTest, RoundsToQuarterDoublingsAndDropsLessThanARow) {
  struct Case {
    float pixels;
    int rows;
  };
  // Rounds to the nearest step here, not up: 9 goes to 2^3.25, about 9.5 and so 10 rows, while 40
  // goes down to 2^5.25, about 38.
  const std::vector<Case> cases = {{0, 0}, {0.9f, 0}, {-5, 0}, {1, 1}, {2, 2}, {8, 8}, {9, 10}, {40, 38}, {45, 45}};
  for (const Case& c : cases) EXPECT_EQ(SmearRows(c.pixels), c.rows) << c.pixels;
}

TEST_F(ArtCacheTest, SmearsAreTallerCopiesReusedAndMadeAFewAFrame) {
  ArtCache cache(target_.renderer(), {folder_.path(), {}}, &log_);
  const SmearedArt none = cache.GetSmeared("wide", 100, 50, 0.5f);
  EXPECT_EQ(none.rows, 0) << "less than a row is the sharp picture";
  EXPECT_EQ(none.art.texture, cache.Get("wide", 100, 50).texture);
  const SmearedArt smeared = cache.GetSmeared("wide", 100, 50, 8);
  EXPECT_EQ(smeared.rows, 8);
  EXPECT_EQ(smeared.art.width, 100);
  EXPECT_EQ(smeared.art.height, 50 + 2 * 8) << "the streak spills past both ends";
  // 8.2 rounds to the same step as 8, so no second smear is made.
  EXPECT_EQ(cache.GetSmeared("wide", 100, 50, 8.2f).art.texture, smeared.art.texture) << "nearby speeds share it";
  // Shown 30 pixels high from a texture of about 35: 6 shown pixels are 7 texture rows.
  EXPECT_EQ(cache.GetSmeared("wide", 60, 30, 6).rows, 7) << "measured on the texture, not the screen";
  // The first frame makes every smear it asks for; later frames only a few new ones each, the
  // rest waiting for the next frame.
  const float speeds[] = {12, 16, 20, 24, 32};
  // Counts how many of the five speeds got a smear; one put off to a later frame comes back with 0
  // rows. The speeds fall on five different steps, and four times those speeds on five more, so
  // made(4) asks for nothing already there.
  const auto made = [&](float scale) {
    int count = 0;
    for (float pixels : speeds) count += cache.GetSmeared("wide", 100, 50, pixels * scale).rows > 0;
    return count;
  };
  EXPECT_EQ(made(1), 5) << "the first frame";
  cache.EndFrame();
  EXPECT_EQ(made(4), ArtCache::kNewSmearsPerFrame) << "a later frame";
  cache.EndFrame();
  // The smears of the frame before are found again, so just the remaining ones draw on this
  // frame's allowance.
  EXPECT_EQ(made(4), 5) << "the rest made in the frame after";
  EXPECT_EQ(cache.GetSmeared("absent", 100, 50, 8).rows, 0);
  EXPECT_TRUE(cache.GetSmeared("absent", 100, 50, 8).art.placeholder);
}

}  // namespace
}  // namespace sv
