// Packing the card atlas: rows tallest first, padding, normalised shapes, what is left out.
#include "cards/atlas_packer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/log.h"

namespace sv {
namespace {

// Holds one description, one atlas and a table of made-up picture sizes, so packing is tested
// without loading an image. The log's echo is off because messages are compared, not printed.
struct Packing : ::testing::Test {
  std::shared_ptr<CardAtlas> atlas = std::make_shared<CardAtlas>();
  AtlasDesc desc;
  Log log;
  std::map<std::string, Vec2> sizes{{"paper", {32, 32}}, {"king", {200, 160}}, {"queen", {200, 160}},
                                    {"seven", {64, 64}}, {"heart", {96, 96}}, {"wide", {900, 10}}};
  void SetUp() override {
    log.SetEcho(false);
    desc.Atlas = Ref<CardAtlas>(atlas);
    desc.Target = "card_atlas";
    desc.Padding = 4;
  }
  std::optional<PackedTexture> Pack(Vec2 pixels) {
    // An unknown name yields a zero size, which is how the packer learns that a picture does not
    // exist. Checking count first keeps operator[] from adding the name to the table.
    return PackAtlas(desc, pixels, [this](const std::string& n) { return sizes.count(n) ? sizes[n] : Vec2{}; }, log);
  }
};

TEST_F(Packing, RowsTakeTheTallestFirstWithPaddingAround) {
  desc.List = {{"Paper", "paper", 0}, {"7", "seven", 0}, {"H-King", "king", 0}, {"Heart", "heart", 0},
               {"H-Queen", "queen", 0}};
  // The width of 480 forces the row break: after the queen the next free x is 208 + 200 + 4 = 412,
  // and the heart's 96 pixels would end at 508.
  const auto packed = Pack({480, 512});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->name, "card_atlas");
  ASSERT_EQ(packed->pieces.size(), 5u);
  // Listed order is kept; places: king, queen (row 1, 160 high), heart, seven, paper (row 2).
  std::map<std::string, Rect> at;
  // Pieces come back in listed order while places follow height, so they are looked up by id.
  for (const auto& p : packed->pieces) at[p.id] = p.pixels;
  EXPECT_EQ(packed->pieces[0].id, "Paper");
  EXPECT_EQ(at["H-King"], (Rect{4, 4, 200, 160}));
  EXPECT_EQ(at["H-Queen"], (Rect{208, 4, 200, 160}));
  // The second row starts below the tallest piece of the first: 4 + 160 + 4 = 168.
  EXPECT_EQ(at["Heart"], (Rect{4, 168, 96, 96}));
  EXPECT_EQ(at["7"], (Rect{104, 168, 64, 64}));
  EXPECT_EQ(at["Paper"], (Rect{172, 168, 32, 32}));
  EXPECT_TRUE(log.TakeRecent().empty());
}

TEST_F(Packing, ShapesAreNormalisedWithVUpwardAndInset) {
  desc.List = {{"Paper", "paper", 2}, {"H-King", "king", 0}};
  ASSERT_TRUE(Pack({512, 256}));
  ASSERT_EQ(atlas->ShapeList.size(), 2u);
  const CardShape* paper = atlas->FindById("Paper");
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->Image, "card_atlas");
  // Paper at (208, 4) 32 x 32, 2 pixels of rim left out.
  EXPECT_FLOAT_EQ(paper->Min.x, 210.0f / 512);
  // Right edge: 208 + 32 - 2 = 238.
  EXPECT_FLOAT_EQ(paper->Max.x, 238.0f / 512);
  // Pixel rows count downward but v counts upward, so the top edge, at row 4 + 2 = 6, becomes
  // Max.y and the bottom edge, at row 34, becomes Min.y.
  EXPECT_FLOAT_EQ(paper->Max.y, 1 - 6.0f / 256);
  EXPECT_FLOAT_EQ(paper->Min.y, 1 - 34.0f / 256);
}

TEST_F(Packing, UnknownAndOversizedPicturesAreLeftOutAndNamed) {
  // One bad entry must not stop the rest: Paper is still packed, and each dropped shape gives one
  // message.
  desc.List = {{"Paper", "paper", 0}, {"Ghost", "nothing", 0}, {"Wide", "wide", 0}};
  const auto packed = Pack({256, 256});
  ASSERT_TRUE(packed);
  ASSERT_EQ(packed->pieces.size(), 1u);
  EXPECT_EQ(packed->pieces[0].id, "Paper");
  EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"Atlas picture 'nothing' is unknown; shape 'Ghost' is left out.",
                                                        "Atlas shape 'Wide' does not fit on card_atlas; it is left out."}));
}

TEST_F(Packing, AnUnusableDescriptionPacksNothing) {
  EXPECT_FALSE(Pack({256, 256}));
  // TakeRecent also empties the log, so the second check below sees just its own message.
  EXPECT_EQ(log.TakeRecent(), std::vector<std::string>{"List of shapes is empty."});
  desc.Atlas = {};
  desc.List = {{"Paper", "paper", 0}};
  EXPECT_FALSE(Pack({256, 256}));
  EXPECT_EQ(log.TakeRecent(), std::vector<std::string>{"Atlas property is not set."});
}

}  // namespace
}  // namespace sv
