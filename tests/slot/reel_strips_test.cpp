// The reel strips as the slot machine builds them: seeded statistics of the draw through the
// real component, the seeding of each strip's bottom with the previous face, and the geometry of
// the strips at rest.
#include <map>

#include "platform/field_access.h"
#include "slot_world.h"

namespace sv::test {
namespace {

// Checks how the slot machine fills its three reel strips and where they come to rest. The
// statistical tests rebuild the strips many times, count the drawn symbols and compare the shares
// with those computed from the frequencies; the seed given to each world keeps the outcome
// repeatable. The others look at a single rebuild or spin: the lowest three positions carry over
// the old face, the highest three form the new one, and everything between is passed on the way.
constexpr int kRebuilds = 400;

// Symbol counts per reel over many rebuilds, positions 3 and up (0..2 repeat the previous face).
struct DrawCounts {
  // A symbol that was never drawn has no entry, so readers use find or count where a missing
  // symbol is a valid result.
  std::array<std::map<int32_t, int>, 3> perReel;
  std::array<int, 3> draws{};
  int blankStops = 0;
  int reelStops = 0;
};

// Rebuilds the strips without spinning them. Strips of 20, 25 and 30 positions give 17, 22 and 27
// draws per rebuild, so 400 rebuilds make 6800, 8800 and 10800.
DrawCounts CountDraws(RidodEzora& slot, int rebuilds) {
  DrawCounts counts;
  for (int i = 0; i < rebuilds; ++i) {
    slot.GenerateNewReels();
    for (int r = 0; r < 3; ++r) {
      const auto& strip = slot.reelInfo[r].slotOrder;
      for (size_t p = 3; p < strip.size(); ++p) {
        ++counts.perReel[r][strip[p].ID];
        ++counts.draws[r];
      }
      // The comparison adds 1 for a blank stop and 0 otherwise; 0.5 is exact in binary, so
      // comparing with == is sound.
      counts.blankStops += slot.blankReel[r] == 0.5f;
      ++counts.reelStops;
    }
  }
  return counts;
}

// 1 / (frequency + 1) for every symbol but the last, 0 for 6, 7 and 8 off the middle reel.
std::vector<double> ExpectedShares(const RidodEzora& slot, int reel) {
  std::vector<double> weights(slot.iconInfo.size(), 0.0);
  double total = 0;
  // Stopping one short leaves the last symbol at its initial weight of 0, so its expected share is
  // 0 too.
  for (size_t g = 0; g + 1 < slot.iconInfo.size(); ++g) {
    if ((g == 6 || g == 7 || g == 8) && reel != 1) continue;
    weights[g] = 1.0 / (static_cast<int>(slot.iconInfo[g].frequency) + 1);
    total += weights[g];
  }
  // Turns the weights into shares that add up to 1. The middle reel has three more symbols in its
  // total, so the same symbol has a smaller share there than on the outer reels.
  for (double& w : weights) w /= total;
  return weights;
}

// Every frequency on some symbol, whatever the machine's balancing says.
void UseEveryFrequency(RidodEzora& slot) {
  // The remainder runs through 0 to 3, which gives weights of 1, 1/2, 1/3 and 1/4. Symbol 3 gets
  // the smallest weight and symbol 4 the largest, as the ratio check in the test below needs.
  for (size_t g = 0; g < slot.iconInfo.size(); ++g)
    slot.iconInfo[g].frequency = static_cast<IconInfo::Frequency>(g % 4);
}

TEST(ReelStrips, SymbolsAreDrawnInProportionToTheirFrequency) {
  SlotWorld world(7);
  RidodEzora& slot = world.Start();
  UseEveryFrequency(slot);
  const DrawCounts counts = CountDraws(slot, kRebuilds);
  for (int r = 0; r < 3; ++r) {
    const auto expected = ExpectedShares(slot, r);
    const double n = counts.draws[r];
    for (size_t g = 0; g < expected.size(); ++g) {
      const auto it = counts.perReel[r].find(static_cast<int32_t>(g));
      const double observed = it == counts.perReel[r].end() ? 0 : it->second / n;
      // The standard deviation of a share over n draws. The floor of 1e-9 keeps the tolerance
      // above zero for symbols with share 0, yet at 6800 draws it allows only about 0.0000015, far
      // less than the 0.00015 of a single wrong draw.
      const double sigma = std::sqrt(std::max(expected[g] * (1 - expected[g]), 1e-9) / n);
      EXPECT_NEAR(observed, expected[g], 4 * sigma) << "reel " << r << " symbol " << g;
    }
  }
  // Rare (triple bar) against MostCommon (top seven) on the first reel: a quarter.
  ASSERT_EQ(slot.iconInfo[3].frequency, IconInfo::Frequency::Rare);
  ASSERT_EQ(slot.iconInfo[4].frequency, IconInfo::Frequency::MostCommon);
  const double ratio = static_cast<double>(counts.perReel[0].at(3)) / counts.perReel[0].at(4);
  EXPECT_NEAR(ratio, 0.25, 0.03);
}

TEST(ReelStrips, LastSymbolIsNeverDrawnAndMiddleReelWildsStayOnTheMiddleReel) {
  SlotWorld world(11);
  RidodEzora& slot = world.Start();
  const int32_t last = static_cast<int32_t>(slot.iconInfo.size()) - 1;
  const DrawCounts counts = CountDraws(slot, kRebuilds);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(counts.perReel[r].count(last), 0u) << "reel " << r;
    for (int32_t wild : {6, 7, 8}) {
      // Being absent from the outer reels is not enough: each of the three must also turn up on
      // the middle reel.
      if (r == 1) EXPECT_GT(counts.perReel[r].count(wild), 0u) << "symbol " << wild;
      else EXPECT_EQ(counts.perReel[r].count(wild), 0u) << "reel " << r << " symbol " << wild;
    }
  }
}

TEST(ReelStrips, ABlankStopComesAboutHalfOfTheTime) {
  SlotWorld world(13);
  RidodEzora& slot = world.Start();
  const DrawCounts counts = CountDraws(slot, kRebuilds);
  const double share = static_cast<double>(counts.blankStops) / counts.reelStops;
  // With 400 rebuilds there are 1200 stops, so four standard deviations allow about 0.058 either
  // way.
  EXPECT_NEAR(share, 0.4995, 4 * std::sqrt(0.25 / counts.reelStops));
}

TEST(ReelStrips, BottomThreePositionsRepeatThePreviousFace) {
  SlotWorld world(3);
  RidodEzora& slot = world.Start();
  for (int i = 0; i < 50; ++i) {
    // Copied before the rebuild, which replaces faceIcons with the new face.
    const std::vector<int32_t> previous = slot.faceIcons;
    slot.GenerateNewReels();
    EXPECT_EQ(slot.prevFaceIcons, previous);
    for (int r = 0; r < 3; ++r) {
      const auto& strip = slot.reelInfo[r].slotOrder;
      // Position 0 shows the bottom row, 1 the middle, 2 the top.
      EXPECT_EQ(strip[0].ID, previous[3 * r + 2]);
      // A face lists each reel from top to bottom while a strip counts upwards, so the order is
      // reversed. For reel 1, positions 0, 1 and 2 take the old cells 5, 4 and 3.
      EXPECT_EQ(strip[1].ID, previous[3 * r + 1]);
      EXPECT_EQ(strip[2].ID, previous[3 * r + 0]);
    }
  }
}

TEST(ReelStrips, FaceIsTheTopThreePositionsOfEachStrip) {
  SlotWorld world(5);
  RidodEzora& slot = world.Start();
  slot.GenerateNewReels();
  for (int r = 0; r < 3; ++r) {
    const auto& strip = slot.reelInfo[r].slotOrder;
    const size_t n = strip.size();
    // On the last reel, with 30 positions, cells 6, 7 and 8 come from positions 29, 28 and 27.
    for (int w = 0; w < 3; ++w) EXPECT_EQ(slot.faceIcons[3 * r + w], strip[n - 1 - w].ID);
  }
}

TEST(ReelStrips, StripsHoldTwentyTwentyFiveAndThirtyPositionsInOneColumnPerReel) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  const float leftEdges[3] = {-3.55f, -0.15f, 3.25f};
  ASSERT_EQ(slot.reelInfo.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    const ReelInfo& reel = slot.reelInfo[r];
    EXPECT_EQ(reel.reel->name(), "Reel " + std::to_string(r));
    EXPECT_EQ(reel.reel->parent(), &slot.gameObject());
    ASSERT_EQ(reel.slotOrder.size(), static_cast<size_t>(20 + 5 * r));
    for (size_t p = 0; p < reel.slotOrder.size(); ++p) {
      const SlotInfo& position = reel.slotOrder[p];
      EXPECT_EQ(position.sprite->name(), "Slot " + std::to_string(p));
      EXPECT_EQ(position.sprite->parent(), reel.reel.get());
      EXPECT_EQ(position.size, (Vec2{3, 3}));
      EXPECT_NEAR(position.sprite->position().x, leftEdges[r], 1e-4);
      // Measured from the reel object, so the check holds wherever the reel itself stands; each
      // position is 3 above the one before.
      EXPECT_NEAR(position.sprite->position().y - reel.reel->position().y, 3.0f * p, 1e-3);
      EXPECT_NEAR(position.sprite->transform.localScale.x, slot.iconSize, 1e-6);
    }
  }
}

// After a spin with forced blank stops: every reel rests with its top position on the top row,
// lowered by 1.5 on a blank-stopped reel.
TEST(ReelStrips, ReelsRestOnTheRowsAndABlankStopRestsOneAndAHalfLower) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.SpinFace({1, 2, 3, 1, 2, 3, 1, 2, 3}, {0, 0.5f, 0});
  world.Seconds(2);
  const float rows[3] = {1.7f, -1.3f, -4.3f};
  for (int r = 0; r < 3; ++r) {
    const auto& strip = slot.reelInfo[r].slotOrder;
    // The rows are 3 apart, so a drop of 1.5 leaves the symbols halfway between two rows.
    const float drop = r == 1 ? 1.5f : 0.0f;
    for (int w = 0; w < 3; ++w)
      EXPECT_NEAR(strip[strip.size() - 1 - w].sprite->position().y, rows[w] - drop, 1e-3) << "reel " << r;
    EXPECT_NEAR(slot.reelInfo[r].reel->position().y, slot.reelInfo[r].targetPosition, 1e-3);
  }
  // Gives -69 - 1.3 - 1.5 = -71.8. The top position of this strip, number 24, lies 72 above the
  // reel and so rests at 0.2, which is the top row at 1.7 lowered by 1.5.
  EXPECT_NEAR(slot.reelInfo[1].targetPosition, (2 - 5 - 20) * 3 - 1.3f - 1.5f, 1e-4);
}

// The strip is a loop: above its top position the reel shows its first one, so a reel resting
// half a row low on a blank stop has a symbol in the band above its top row, not an empty gap.
TEST(ReelStrips, AboveTheTopPositionTheStripShowsItsFirstSymbolAndItIsNotPartOfTheFace) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.SpinFace({1, 2, 3, 1, 2, 3, 1, 2, 3}, {0.5f, 0, 0.5f});
  world.Seconds(2);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const ReelInfo& reel = slot.reelInfo[r];
    GameObject* above = nullptr;
    for (GameObject* child : reel.reel->children())
      if (child->name() == "Slot Above") above = child;
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->GetComponent<SpriteRenderer>()->sprite.name,
              reel.slotOrder.front().sprite->GetComponent<SpriteRenderer>()->sprite.name);
    EXPECT_NEAR(above->position().y - reel.slotOrder.back().sprite->position().y, 3.0f, 1e-3);
    EXPECT_EQ(reel.reel->children().size(), reel.slotOrder.size() + 1);
  }
  EXPECT_EQ(slot.faceIcons, (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

TEST(ReelStrips, ChangingTheStripLengthRebuildsTheReelsAtTheNextFrame) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  ASSERT_EQ(SetField(slot, "iconsPerReel", "10"), "");
  // The new length takes effect in this frame; each reel is still 5 positions longer than the one
  // before, so the strips become 10, 15 and 20.
  world.Frames(1);
  EXPECT_EQ(slot.prevIconCount, 10);
  EXPECT_EQ(slot.reelInfo[0].slotOrder.size(), 10u);
  EXPECT_EQ(slot.reelInfo[2].slotOrder.size(), 20u);
}

}  // namespace
}  // namespace sv::test
