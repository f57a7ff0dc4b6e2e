// The pick bonus's prize labels in the GUI pass: at the chest's place as the bonus camera sees it,
// outlined, fading in, sized to the screen, and only while the bonus runs.
#include "bonus_helpers.h"

namespace sv::test {
namespace {

std::vector<GuiItem> LabelsReading(SlotWorld& world, const std::string& text) {
  std::vector<GuiItem> out;
  for (const GuiItem& item : GuiOf(world).LastPassItems())
    if (item.kind == "label" && item.text == text) out.push_back(item);
  return out;
}

TEST(PrizeLabels, AnOpenedChestsPrizeIsDrawnOutlinedOverTheChest) {
  for (const Vec2 screen : {Vec2{480, 800}, Vec2{960, 1600}}) {
    SCOPED_TRACE(screen.x);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.engine().SetScreenSize(screen);
    slot.bonusInfo.winningAmounts.assign(slot.bonusInfo.winningAmounts.size(), 12.5f);
    OpenChestScreen(world);
    EXPECT_TRUE(LabelsReading(world, "13").empty());
    PickChest(world, "Chest5");
    const auto labels = LabelsReading(world, "13");  // prizes show as whole coins
    ASSERT_EQ(labels.size(), 5u);  // four outline copies, then the label itself
    const float s = screen.x / 480;
    const Vec3 p = slot.bonusInfo.bonusCamera->WorldToScreenPoint(world.engine().Find("Chest5")->position());
    const Rect at{p.x - 50 * s, p.y - 40 * s, 100 * s, 80 * s};
    EXPECT_EQ(labels[4].rect, at);
    EXPECT_EQ(labels[0].rect, (Rect{at.x - 1, at.y, at.w, at.h}));
    EXPECT_EQ(labels[1].rect, (Rect{at.x + 1, at.y, at.w, at.h}));
    EXPECT_EQ(labels[2].rect, (Rect{at.x, at.y - 1, at.w, at.h}));
    EXPECT_EQ(labels[3].rect, (Rect{at.x, at.y + 1, at.w, at.h}));
  }
}

TEST(PrizeLabels, TheLabelFadesInAndEveryPrizeShowsAtTheEnd) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  OpenChestScreen(world);
  PickChest(world, "Chest1");
  const float early = slot.bonusInfo.bonusItemInfo[0].valueOpacity;
  EXPECT_GT(early, 0);
  world.Seconds(1);
  const float later = slot.bonusInfo.bonusItemInfo[0].valueOpacity;
  EXPECT_GT(later, early);
  EXPECT_NEAR(later, 1 - std::pow(1 - 1.0f / 60, 62), 0.02);  // each pass closes 1/60 of the gap

  slot.picks = 1;
  PickChest(world, "Chest2");
  world.Seconds(1.1);
  int shown = 0;
  for (const BonusItemInfo& chest : slot.bonusInfo.bonusItemInfo) {
    const auto& value = *chest.object->GetComponent<BonusObjectValue>();
    if (!LabelsReading(world, FormatNumber(value.Value)).empty()) ++shown;
  }
  EXPECT_EQ(shown, static_cast<int>(slot.bonusInfo.bonusItemInfo.size()));
  world.Seconds(2.5);
  ASSERT_FALSE(world.profile().inBonusGame);
  for (const GuiItem& item : GuiOf(world).LastPassItems()) EXPECT_NE(item.kind, "label") << item.text;
  EXPECT_EQ(slot.bonusInfo.bonusItemInfo[0].valueOpacity, 0);
}

// The chest's picture hangs below its point, so its prize is written over the lid, clear of the
// lock at the picture's middle; a picked prize first rises large out of the chest.
TEST(PrizeLabels, APrizeStandsOverItsChestAndRisesOutOfItWhenPicked) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  OpenChestScreen(world);
  PickChest(world, "Chest5");
  GameObject& chest = *world.engine().Find("Chest5");
  const float prize = PrizeOf(world, "Chest5").Value;
  const auto labels = LabelsReading(world, FormatNumber(prize));
  ASSERT_FALSE(labels.empty());
  const Rect label = labels.back().rect;
  const Sprite& art = chest.GetComponent<SpriteRenderer>()->sprite;
  const float height = art.size.y * chest.transform.localScale.y;
  const Vec3 artMiddle = chest.position() + Vec3{0, (0.5f - art.pivot.y) * height, 0};
  Camera& camera = *slot.bonusInfo.bonusCamera;
  const float middleOnScreen = camera.WorldToScreenPoint(artMiddle).y;
  const float heightOnScreen = middleOnScreen - camera.WorldToScreenPoint(artMiddle + Vec3{0, height / 2, 0}).y;
  EXPECT_LT(label.y + label.h / 2, middleOnScreen - 0.8f * heightOnScreen) << "the prize sits on the lock";

  EXPECT_TRUE(world.Shown("PrizeRise"));
  EXPECT_EQ(world.TextOf("PrizeRiseAmount"), "+" + FormatNumber(prize));
  EXPECT_NEAR(world.Object("PrizeRise")->position().x, chest.position().x, 1e-4);
  const float start = world.Object("PrizeRiseAmount")->position().y;
  world.Seconds(0.5);
  EXPECT_GT(world.Object("PrizeRiseAmount")->position().y, start) << "it rises";
  world.Seconds(0.8);
  EXPECT_FALSE(world.Shown("PrizeRise"));
}

}  // namespace
}  // namespace sv::test
