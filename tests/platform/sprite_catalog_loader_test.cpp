/*
 * Checks how a JSON registry of sprites is read into a SpriteCatalog, with problems collected in
 * DataErrors. The fixture writes a small picture and a registry to a temporary folder, and the
 * loader fills the catalog and returns a map from sprite name to picture file. The last test runs
 * the same loader on the game's own registry.
 */
#include "platform/sprite_catalog_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sv {
namespace {

class SpriteCatalogLoaderTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("sv_sprites_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    Write("coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="40"></svg>)");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a loader opens it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  // Each call overwrites the same sprites.json, so only the latest registry exists.
  std::filesystem::path Registry(const std::string& json) {
    Write("sprites.json", json);
    return folder_ / "sprites.json";
  }
  // Looks for the exact key: "s.size" names a field of entry s, and "s" the entry itself.
  bool HasError(const std::string& key) const {
    for (const DataError& e : errors_.all())
      if (e.key == key) return true;
    return false;
  }

  std::filesystem::path folder_;
  SpriteCatalog catalog_;
  DataErrors errors_;
};

TEST_F(SpriteCatalogLoaderTest, ReadsSizesPivotsAndPixels) {
  // The first entry leaves out pivot and pixels to show the defaults. The second gives both, and
  // its 96 by 80 must win over the picture's own 48 by 40.
  const auto files = LoadSpriteCatalog(Registry(R"({
    "coin": {"file": "coin.svg", "size": [1.2, 1]},
    "coin_left": {"file": "coin.svg", "size": [2, 2], "pivot": [0, 0.5], "pixels": [96, 80]}
  })"), catalog_, &errors_);
  EXPECT_TRUE(errors_.empty());
  const Sprite coin = catalog_.Get("coin");
  EXPECT_EQ(coin.size, (Vec2{1.2f, 1}));
  EXPECT_EQ(coin.pivot, (Vec2{0.5f, 0.5f})) << "the centre by default";
  EXPECT_EQ(coin.pixels, (Vec2{48, 40})) << "the SVG's own size by default";
  const Sprite left = catalog_.Get("coin_left");
  EXPECT_EQ(left.pivot, (Vec2{0, 0.5f}));
  EXPECT_EQ(left.pixels, (Vec2{96, 80}));
  EXPECT_EQ(files.at("coin_left"), "coin.svg");
  EXPECT_EQ(catalog_.GetTexture("coin").pixels, (Vec2{48, 40}));
}

TEST_F(SpriteCatalogLoaderTest, BadEntriesAreNamedAndLeftOut) {
  // kept tells whether the sprite is still loaded despite the error. A missing or malformed
  // required field drops it, while an unknown key or an absent picture is only reported.
  const struct {
    const char* name;
    const char* entry;
    const char* key;
    bool kept;
  } cases[] = {
      {"no file", R"({"size": [1, 1]})", "s.file", false},
      {"no size", R"({"file": "coin.svg"})", "s.size", false},
      {"size of the wrong shape", R"({"file": "coin.svg", "size": [1]})", "s.size", false},
      {"a mistyped key", R"({"file": "coin.svg", "size": [1, 1], "pivit": [0, 0]})", "s.pivit", true},
      {"a missing picture", R"({"file": "gone.svg", "size": [1, 1]})", "s.file", true},
      {"not an object", R"(3)", "s", false},
  };
  for (const auto& c : cases) {
    SpriteCatalog catalog;
    // errors_ belongs to the fixture and would otherwise carry the previous case's errors into
    // this one; the catalog is new each time.
    errors_.Clear();
    const auto files = LoadSpriteCatalog(Registry(std::string(R"({"s": )") + c.entry + "}"), catalog, &errors_);
    EXPECT_TRUE(HasError(c.key)) << c.name;
    EXPECT_EQ(catalog.Has("s"), c.kept) << c.name;
    EXPECT_EQ(files.count("s") == 1, c.kept) << c.name;
  }
}

TEST_F(SpriteCatalogLoaderTest, AMissingRegistryIsAnError) {
  const auto files = LoadSpriteCatalog(folder_ / "absent.json", catalog_, &errors_);
  EXPECT_TRUE(files.empty());
  EXPECT_FALSE(errors_.empty());
}

TEST(SpriteCatalogDataTest, TheGamesRegistryLoadsCleanly) {
  SpriteCatalog catalog;
  DataErrors errors;
  const auto files =
      LoadSpriteCatalog(std::filesystem::path(STARVAULT_DATA_DIR) / "art" / "sprites.json", catalog, &errors);
  // One failure per error, so a single run lists every problem in the registry.
  for (const DataError& e : errors.all()) ADD_FAILURE() << e.ToString();
  EXPECT_FALSE(files.empty());
  for (const auto& [name, sprite] : catalog.all()) EXPECT_GT(sprite.pixels.x, 0) << name;
}

}  // namespace
}  // namespace sv
