/*
 * Checks the on-disk store of rasterised art, both through ArtCache and directly through
 * RasterDiskCache. The first fixture draws one green badge with a new ArtCache per call, so a
 * picture can pass from one draw to the next only through files in a temporary folder; tests alter
 * those files or the art between draws and look at the resulting colour. The pruning fixture needs
 * no renderer: it makes files with chosen names and ages and mostly hands Prune a fixed time. One
 * more test changes environment variables and restores them.
 */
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

// A folder that is missing or cannot be opened gives an empty list, because the iterator is built
// with an error code. The order of entries is unspecified.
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

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// can be read back at once.
void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class RasterDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartOffscreenSdl();
    art_.Write("badge.svg", testing::SolidSvg("#00ff00", 40, 40));
    log_.SetEcho(false);
  }
  // Not created by the fixture: the first draw that stores a picture has to make it, also after a
  // test has removed it.
  fs::path CacheFolder() const { return cache_.path() / "art"; }
  // The colour the art cache of a fresh start draws `badge` in, with the disk cache at `folder`.
  testing::Rgb DrawnBadge(const fs::path& folder) {
    // Local on purpose: it brings no textures from earlier calls, and it outlives the copy and the
    // read-back below that need its texture.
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
  // Both sides add up to the letters abc and differ only in where they are split, so hashing a
  // plain concatenation would fail here.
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
  // Has to match the key the art cache derived for the badge: the same SVG text, 40, and 0. If it
  // did not, Load would find nothing.
  const Fingerprint key = RasterDiskCache::KeyOf(testing::SolidSvg("#00ff00", 40, 40), 40, 0);
  SDL_Surface* kept = disk.Load(key);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(testing::PixelAt(kept, 5, 5), (testing::Rgb{0, 255, 0}));
  // Other pixels stored under the badge's key are what the next start shows: it reads the file.
  SDL_FillRect(kept, nullptr, SDL_MapRGBA(kept->format, 255, 255, 0, 255));
  // The SVG is still green, so yellow in the next draw can only have come from this file.
  ASSERT_TRUE(disk.Store(key, kept));
  SDL_FreeSurface(kept);
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{255, 255, 0}));
  EXPECT_EQ(DrawnBadge(""), (testing::Rgb{0, 255, 0})) << "without a cache folder the art is drawn";
}

TEST_F(RasterDiskCacheTest, ChangedArtIsDrawnAfreshNotServedStale) {
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
  // The art's name stays and only its text changes. The key follows the text, so the green file is
  // not overwritten but left beside the new one.
  art_.Write("badge.svg", testing::SolidSvg("#ff0000", 40, 40));
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{255, 0, 0}));
  EXPECT_EQ(CacheFiles(CacheFolder()).size(), 2u) << "the new picture has a file of its own";
}

// Each case starts from a freshly stored file, damages it, and expects the next draw to show the
// right colour and restore the file byte for byte. That last check also needs storing the same
// picture to give identical bytes every time.
TEST_F(RasterDiskCacheTest, DamagedFileIsIgnoredAndReplaced) {
  struct Case {
    const char* damage;
    std::function<std::string(std::string)> apply;
  };
  // The offsets 0, 8, 32 to 34 and 48 are tied to the layout of the stored file; when that layout
  // changes, these cases must follow.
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
  // Puts the green picture under the name of the blue one. Blue must not have been stored yet,
  // since copy_file fails when the target exists.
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
  // Read before `disk` tries to store, so the one line comes from the two pictures `cache` drew
  // above.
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
  // Copied into strings because later setenv and unsetenv calls may invalidate the pointers getenv
  // returned.
  const std::optional<std::string> xdgBefore = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> homeBefore = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  };
  // Only EXPECT is used inside the loop: an ASSERT would return early and leave the changed
  // variables to later tests.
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

namespace sv {
namespace {

// A folder of cache files (and others), each last changed `age` before `now`.
class RasterDiskCachePruneTest : public ::testing::Test {
 protected:
  using Clock = fs::file_time_type::clock;
  static std::string Name(const std::string& seed) { return RasterDiskCache::KeyOf(seed, 1, 0).Hex(); }
  // The time is set after writing, since writing would reset it to the present. The contents are
  // no valid picture, so pruning is tested on name, age and size alone.
  fs::path Put(const std::string& name, std::chrono::hours age, size_t bytes = 100) const {
    const fs::path file = folder_.path() / name;
    WriteAll(file, std::string(bytes, 'x'));
    fs::last_write_time(file, now_ - age);
    return file;
  }
  // Looks at the entry itself without following links, so a link counts as kept whatever became of
  // its target.
  bool Kept(const std::string& name) const { return fs::exists(fs::symlink_status(folder_.path() / name)); }

  testing::TempFolder folder_;
  testing::TempFolder elsewhere_;
  const fs::file_time_type now_ = Clock::now();
  // Initialised from now_, which must therefore stay declared above it. Files of age 0 count as
  // used by this run, those of 24 hours do not.
  const fs::file_time_type runStart_ = now_ - std::chrono::hours(1);
};

TEST_F(RasterDiskCachePruneTest, RemovesOnlyItsOwnFilesOfArtNoLongerUsed) {
  using std::chrono::hours;
  const hours stale = RasterDiskCache::kUnusedKept + hours(24);
  struct Case {
    const char* what;
    std::string name;
    hours age;
    bool kept;
  };
  // Half-written files are judged by age too: one of 48 hours goes, a new one stays because its
  // writer may still be busy. The last three are old enough to go, so only their names save them;
  // the extra A makes 33 characters before the extension.
  const std::vector<Case> cases = {
      {"a picture used by this run", Name("current") + ".raster", hours(0), true},
      {"a picture used a day ago", Name("yesterday") + ".raster", hours(24), true},
      {"a picture unused for longer than kept", Name("old art") + ".raster", stale, false},
      {"a store's leftover half-written file", Name("killed") + ".raster.tmp123-4", hours(48), false},
      {"another game's store in progress", Name("writing") + ".raster.tmp99-1", hours(0), true},
      {"a file of another kind", "notes.txt", stale, true},
      {"a name not quite the cache's", Name("upper") + "A.raster", stale, true},
      {"a name in capitals", "ABCDEF0123456789ABCDEF0123456789.raster", stale, true},
  };
  for (const Case& c : cases) Put(c.name, c.age);
  // A folder and a link named like pictures are not the cache's files either.
  fs::create_directory(folder_.path() / (Name("folder") + ".raster"));
  const fs::path target = elsewhere_.path() / "keep.bin";
  WriteAll(target, "precious");
  fs::create_symlink(target, folder_.path() / (Name("link") + ".raster"));
  // Setting the time follows the link and makes its target stale, so age gives no reason to spare
  // the link.
  fs::last_write_time(target, now_ - stale);

  const RasterDiskCache::Pruned pruned = RasterDiskCache(folder_.path()).Prune(runStart_, RasterDiskCache::kMaxBytes, now_);
  for (const Case& c : cases) EXPECT_EQ(Kept(c.name), c.kept) << c.what;
  EXPECT_TRUE(fs::is_directory(folder_.path() / (Name("folder") + ".raster")));
  EXPECT_TRUE(Kept(Name("link") + ".raster"));
  EXPECT_EQ(ReadAll(target), "precious");
  EXPECT_EQ(pruned.removed, 2);
  // Only pictures count: the four other 100-byte files that stay, the store in progress among
  // them, are left out.
  EXPECT_EQ(pruned.bytesLeft, 200u) << "the two pictures kept";
  EXPECT_EQ(RasterDiskCache(folder_.path() / "missing").Prune(runStart_).removed, 0) << "no folder, nothing to do";
}

TEST_F(RasterDiskCachePruneTest, AboveTheSizeCapTheLeastRecentlyUsedGoButNeverThisRunsOwn) {
  using std::chrono::hours;
  Put(Name("a") + ".raster", hours(72));
  Put(Name("b") + ".raster", hours(48));
  Put(Name("c") + ".raster", hours(24));
  Put(Name("now1") + ".raster", hours(0));
  Put(Name("now2") + ".raster", hours(0));
  // Five files of 100 bytes against a cap of 350: removing a leaves 400, removing b leaves 300,
  // and there it stops, so c stays.
  const RasterDiskCache::Pruned pruned = RasterDiskCache(folder_.path()).Prune(runStart_, 350, now_);
  EXPECT_FALSE(Kept(Name("a") + ".raster"));
  EXPECT_FALSE(Kept(Name("b") + ".raster"));
  EXPECT_TRUE(Kept(Name("c") + ".raster"));
  EXPECT_EQ(pruned.bytesLeft, 300u);
  // This run's pictures stay even when they alone exceed the cap.
  RasterDiskCache(folder_.path()).Prune(runStart_, 50, now_);
  EXPECT_FALSE(Kept(Name("c") + ".raster"));
  EXPECT_TRUE(Kept(Name("now1") + ".raster"));
  EXPECT_TRUE(Kept(Name("now2") + ".raster"));
}

// Reading a picture counts as using it: a start that reads an old file keeps it from pruning.
TEST_F(RasterDiskCacheTest, APictureReadIsUsedAgainAndSurvivesPruning) {
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
  const fs::path file = CacheFiles(CacheFolder()).at(0);
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(file, now - RasterDiskCache::kUnusedKept - std::chrono::hours(24));
  EXPECT_EQ(DrawnBadge(CacheFolder()), (testing::Rgb{0, 255, 0}));
  // `now` was taken before the second draw and serves as the run's start. Had that draw not
  // renewed the file's time, the file would be a day past the limit and be removed.
  RasterDiskCache(CacheFolder()).Prune(now);
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace sv
