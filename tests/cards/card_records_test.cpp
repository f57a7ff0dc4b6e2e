// The card records: shape lookup, the shapes' corners, stock repairs and the atlas description.
#include <gtest/gtest.h>

#include <memory>

#include "cards/atlas_desc.h"
#include "cards/card_atlas.h"
#include "cards/card_def.h"
#include "cards/card_stock.h"
#include "platform/log.h"

namespace sv {
namespace {

TEST(CardShape, CornersNameTheRectangle) {
  const CardShape s{"x", "t", {0.1f, 0.2f}, {0.3f, 0.7f}};
  // The corners run round the rectangle from the upper left: upper right, lower right, lower left.
  // V points upward, so the upper edge uses Max.y. The card tests rely on this order when they
  // compare quad vertices with UV0 and UV2.
  EXPECT_EQ(s.UV0(), (Vec2{0.1f, 0.7f}));
  EXPECT_EQ(s.UV1(), (Vec2{0.3f, 0.7f}));
  EXPECT_EQ(s.UV2(), (Vec2{0.3f, 0.2f}));
  EXPECT_EQ(s.UV3(), (Vec2{0.1f, 0.2f}));
  const CardShape fresh;
  // A new shape covers its whole image.
  EXPECT_EQ(fresh.Min, (Vec2{0, 0}));
  EXPECT_EQ(fresh.Max, (Vec2{1, 1}));
}

TEST(CardAtlas, FindByIdComparesExactlyAndTheFirstWins) {
  CardAtlas atlas;
  // Holds an entry with an empty id and two entries with the same id, to show that an empty id
  // finds nothing even when listed, and that a duplicate is hidden by the earlier entry.
  atlas.ShapeList = {{"", "empty"}, {"Heart", "first"}, {"Heart", "second"}, {"heart", "lower"}};
  struct Case {
    const char* id;
    const char* image;  // nullptr: none expected
  };
  const Case cases[] = {{"", nullptr}, {"Heart", "first"}, {"heart", "lower"}, {"HEART", nullptr}, {"Spade", nullptr}};
  for (const Case& c : cases) {
    const CardShape* found = atlas.FindById(c.id);
    if (!c.image) {
      EXPECT_EQ(found, nullptr) << c.id;
    } else {
      // ASSERT stops here on null, since the next line reads through the pointer.
      ASSERT_NE(found, nullptr) << c.id;
      EXPECT_EQ(found->Image, c.image) << c.id;
    }
  }
}

TEST(CardStock, ValidateRepairsInOrder) {
  struct Case {
    Vec2 size;
    float corner;
    int32_t smooth;
    Vec2 size_after;
    float corner_after;
    int32_t smooth_after;
  };
  // The order of repairs matters: width is raised first, the corner is then limited to a quarter
  // of the new width, and smoothness is judged last with the limited corner. In the first row
  // 0.005 becomes 0.01, the corner becomes 0.0025, and that is below 0.03, 1% of the height 3, so
  // Smooth becomes 0.
  const Case cases[] = {
      {{0.005f, 3}, 0.5f, 2, {0.01f, 3}, 0.0025f, 0},  // tiny width: corner clamped to a quarter, then too small
      {{2, 3}, 1, 2, {2, 3}, 0.5f, 2},                 // corner clamped to a quarter of the width
      {{2, 3}, 0.02f, 2, {2, 3}, 0.02f, 0},            // below 1% of the height: no rounding
      {{2, 3}, 0.3f, -4, {2, 3}, 0.3f, 0},             // negative smoothness
      {{2, 3}, 0.3f, 3, {2, 3}, 0.3f, 3},              // nothing to repair
  };
  for (const Case& c : cases) {
    CardStock stock;
    stock.Paper = "Paper";
    stock.Back = "Back";
    stock.Size = c.size;
    stock.CornerSize = c.corner;
    stock.Smooth = c.smooth;
    stock.Border = {0.2f, 0.3f};
    Log log;
    log.SetEcho(false);
    stock.Validate(log);
    EXPECT_EQ(stock.Size, c.size_after);
    EXPECT_FLOAT_EQ(stock.CornerSize, c.corner_after);
    // A corner that is too small keeps its size; rounding is switched off through Smooth alone, as
    // in the third row, where 0.02 stays.
    EXPECT_EQ(stock.Smooth, c.smooth_after);
    EXPECT_EQ(stock.Border, (Vec2{0.2f, 0.3f})) << "the border is never touched";
    EXPECT_TRUE(log.TakeRecent().empty());
  }
}

TEST(CardStock, ValidateLogsMissingPaperAndBack) {
  struct Case {
    const char* paper;
    const char* back;
    bool twoSided;
    std::vector<std::string> logged;
  };
  // An empty Back counts as a problem just for a two-sided stock, while Paper is needed either
  // way. When both are missing, both are reported, Paper first.
  const Case cases[] = {
      {"", "", true,
       {"Paper must be set to a valid shape from your atlas.", "Back must be set to a valid shape from your atlas."}},
      {"Paper", "", true, {"Back must be set to a valid shape from your atlas."}},
      {"Paper", "", false, {}},
      {"", "Back", false, {"Paper must be set to a valid shape from your atlas."}},
  };
  for (const Case& c : cases) {
    CardStock stock;
    // A valid size keeps the size repair out of this test.
    stock.Size = {2, 3};
    stock.Paper = c.paper;
    stock.Back = c.back;
    stock.TwoSided = c.twoSided;
    Log log;
    log.SetEcho(false);
    stock.Validate(log);
    EXPECT_EQ(log.TakeRecent(), c.logged);
  }
}

TEST(CardStock, NewStockIsSmoothAndTwoSided) {
  const CardStock stock;
  EXPECT_EQ(stock.Smooth, 2);
  EXPECT_TRUE(stock.TwoSided);
  EXPECT_FLOAT_EQ(CardStock::MinSize, 0.01f);
}

TEST(CardDef, ConstructorSetsItsFieldsAndLeavesThePictureOut) {
  // The picture is no constructor argument; a court card gets Image, and FullImage if wanted,
  // assigned afterwards.
  const CardDef def({}, {}, "Q", "Club", 0);
  EXPECT_EQ(def.Text, "Q");
  EXPECT_EQ(def.Symbol, "Club");
  EXPECT_EQ(def.Pattern, 0);
  EXPECT_TRUE(def.Image.empty());
  EXPECT_FALSE(def.FullImage);
}

TEST(AtlasDesc, ValidateNamesTheFirstProblem) {
  auto atlas = std::make_shared<CardAtlas>();
  AtlasDesc desc;
  // Both the atlas and the list are missing here, yet the atlas is named, so it is checked first.
  // Validate returns one message, or nullopt when the description can be used.
  EXPECT_EQ(desc.Validate(), "Atlas property is not set.");
  desc.List.push_back({"Heart", "heart", 0});
  EXPECT_EQ(desc.Validate(), "Atlas property is not set.");
  desc.Atlas = Ref<CardAtlas>(atlas);
  EXPECT_EQ(desc.Validate(), std::nullopt);
  desc.List.clear();
  EXPECT_EQ(desc.Validate(), "List of shapes is empty.");
}

}  // namespace
}  // namespace sv
