#include "app/raster_disk_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/art_cache.h"
#include "offscreen_support.h"
#include "platform/log.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CacheFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) out.push_back(entry.path());
  return out;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class RasterDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartOffscreenSdl();
    art_.Write("badge.svg", testing::SolidSvg("#00ff00", 40, 40));
    log_.SetEcho(false);
  }
  fs::path CacheFolder() const { return cache_.path() / "art"; }
  // The colour the art cache of a fresh start draws `badge` in, with the disk cache at `folder`.
  testing::Rgb DrawnBadge(const fs::path& folder) {
    ArtCache cache(target_.renderer(), {art_.path(), {}, {}, folder}, &log_);
    const ArtTexture t = cache.Get("badge", 40, 40);
    EXPECT_FALSE(t.placeholder);
    EXPECT_EQ(t.width, 40);
    SDL_RenderCopy(target_.renderer(), t.texture, nullptr, nullptr);
    return target_.At(20, 20);
  }

  testing::TempFolder art_;
  testing::TempFolder cache_;
  testing::SoftwareTarget target_{40, 40};
  Log log_;
};

TEST(ContentFingerprintTest, EveryPartOfTheContentCounts) {
  const Fingerprint base = RasterDiskCache::KeyOf("<svg/>", 64, 0);
  EXPECT_EQ(RasterDiskCache::KeyOf("<svg/>", 64, 0), base) << "the same content, the same key";
  EXPECT_NE(RasterDiskCache::KeyOf("<svg />", 64, 0), base);
  EXPECT_NE(RasterDiskCache::KeyOf("<svg/>", 65, 0), base);
  EXPECT_NE(RasterDiskCache::KeyOf("<svg/>", 64, 1), base);
  EXPECT_NE(FingerprintBuilder().Add("ab").Add("c").Done(), FingerprintBuilder().Add("a").Add("bc").Done())
      << "pieces are told apart";
  EXPECT_EQ(base.Hex().size(), 32u);
}

TEST_F(RasterDiskCacheTest, AStartAfterTheFirstDrawsFromTheStoredFile) {
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
  const auto files = CacheFiles(CacheFolder());
  ASSERT_EQ(files.size(), 1u) << "one file per picture, no temporary left";
  EXPECT_EQ(files[0].extension(), ".raster");
  RasterDiskCache disk(CacheFolder(), &log_);
  const Fingerprint key = RasterDiskCache::KeyOf(testing::SolidSvg("#00ff00", 40, 40), 40, 0);
  SDL_Surface* kept = disk.Load(key);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(testing::PixelAt(kept, 5, 5), (testing::Rgb{0, 255, 0}));
  // Other pixels stored under the badge's key are what the next start shows: it reads the file.
  SDL_FillRect(kept, nullptr, SDL_MapRGBA(kept->format, 255, 255, 0, 255));
  ASSERT_TRUE(disk.Store(key, kept));
  SDL_FreeSurface(kept);
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{255, 255, 0}));
  EXPECT_EQ(DrawnBadge(""), (testing::Rgb{0, 255, 0})) << "without a cache folder the art is drawn";
}

TEST_F(RasterDiskCacheTest, ChangedArtIsDrawnAfreshNotServedStale) {
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
  art_.Write("badge.svg", testing::SolidSvg("#ff0000", 40, 40));
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{255, 0, 0}));
  EXPECT_EQ(CacheFiles(CacheFolder()).size(), 2u) << "the new picture has a file of its own";
}

TEST_F(RasterDiskCacheTest, DamagedFileIsIgnoredAndReplaced) {
  struct Case {
    const char* damage;
    std::function<std::string(std::string)> apply;
  };
  const std::vector<Case> cases = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 7); }},
      {"header only", [](std::string b) { return b.substr(0, 48); }},
      {"a pixel changed", [](std::string b) { b[b.size() / 2] ^= 0x40; return b; }},
      {"another format", [](std::string b) { b[8] = 99; return b; }},
      {"not a cache file", [](std::string b) { b[0] = 'X'; return b; }},
      {"bytes added", [](std::string b) { return b + "more"; }},
      {"a huge size", [](std::string b) { b[32] = b[33] = b[34] = '\x7f'; return b; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    fs::remove_all(CacheFolder());
    DrawnBadge(CacheFolder());
    const auto files = CacheFiles(CacheFolder());
    ASSERT_EQ(files.size(), 1u);
    const std::string good = ReadAll(files[0]);
    WriteAll(files[0], c.apply(good));
    EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
    EXPECT_EQ(ReadAll(files[0]), good) << "the damaged file was written anew";
  }
}

TEST_F(RasterDiskCacheTest, AFileOfOtherArtUnderThisArtsNameIsIgnored) {
  DrawnBadge(CacheFolder());
  const fs::path file = CacheFiles(CacheFolder()).at(0);
  art_.Write("badge.svg", testing::SolidSvg("#0000ff", 40, 40));
  RasterDiskCache disk(CacheFolder(), &log_);
  const Fingerprint blue = RasterDiskCache::KeyOf(testing::SolidSvg("#0000ff", 40, 40), 40, 0);
  fs::copy_file(file, disk.FileOf(blue));
  EXPECT_EQ(disk.Load(blue), nullptr) << "the file's own key is checked, not just its name";
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 0, 255}));
}

TEST_F(RasterDiskCacheTest, AFolderThatCannotBeWrittenStillDrawsAndWarnsOnce) {
  // A regular file where a folder would go: no user, root included, can make folders below it.
  cache_.Write("occupied", "a file");
  const fs::path folder = cache_.path() / "occupied" / "art";
  RasterDiskCache disk(folder, &log_);
  ArtCache cache(target_.renderer(), {art_.path(), {}, {}, folder}, &log_);
  EXPECT_FALSE(cache.Get("badge", 40, 40).placeholder);
  EXPECT_FALSE(cache.Get("badge", 200, 200).placeholder);
  const auto lines = log_.TakeRecent();
  ASSERT_EQ(lines.size(), 1u) << "one warning, then storing is off";
  EXPECT_NE(lines[0].find("art cache off"), std::string::npos) << lines[0];
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_FALSE(disk.Store(RasterDiskCache::KeyOf("x", 4, 0), surface));
  EXPECT_FALSE(disk.storing());
  SDL_FreeSurface(surface);
}

TEST(DefaultCacheDirTest, FollowsTheDesktopsCacheFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {"/x/cache", "/home/p", "/x/cache/starvault"},
      {"", "/home/p", "/home/p/.cache/starvault"},
      {std::nullopt, "/home/p", "/home/p/.cache/starvault"},
      {std::nullopt, std::nullopt, ""},
  };
  const char* savedXdg = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::optional<std::string> xdgBefore = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> homeBefore = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  };
  for (const Case& c : cases) {
    set("XDG_CACHE_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(DefaultCacheDir(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
  set("XDG_CACHE_HOME", xdgBefore);
  set("HOME", homeBefore);
}

}  // namespace
}  // namespace sv
