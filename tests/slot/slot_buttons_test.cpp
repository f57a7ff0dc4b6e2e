// Pointer presses through the slot camera: the spin and max-bet buttons, pressed and released
// pictures, buttons without an operation, entries without an object, and the displays.
#include "slot_world.h"

namespace sv::test {
namespace {

// Queues a press over `name` and runs one frame (the release comes later).
void PressOnly(SlotWorld& world, const std::string& name) {
  GameObject* object = world.engine().Find(name);
  ASSERT_NE(object, nullptr);
  const Vec3 screen = world.engine().Find("SlotCamera")->GetComponent<Camera>()->WorldToScreenPoint(object->position());
  world.engine().input().QueuePointerDown({screen.x, screen.y});
  world.Frames(1);
}

void Release(SlotWorld& world) {
  world.engine().input().QueuePointerUp(world.engine().input().PointerPosition());
  world.Frames(1);
}

TEST(SlotButtons, TheSpinButtonSpinsAtTheTotalBetAndShowsItsPressedPicture) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().currentBet = 1;  // 2 coins per line
  world.ForceFace({1, 2, 3, 1, 2, 3, 10, 10, 10});
  PressOnly(world, "Spin");
  EXPECT_TRUE(slot.spinning);
  EXPECT_TRUE(slot.mouseButtonDown);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_down");
  Release(world);
  EXPECT_FALSE(slot.mouseButtonDown);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_up");
  world.FinishSpin();
  EXPECT_EQ(world.profile().coins, 500 - 18);
  EXPECT_EQ(world.TextOf("BetAmount"), "2");
  EXPECT_EQ(world.TextOf("TotalBet"), "18");
}

TEST(SlotButtons, MaxBetTakesTheHighestBetOnEveryLineAndSpins) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.lineCount = 3;
  world.ForceFace({1, 2, 3, 1, 2, 3, 10, 10, 10});
  world.Press("MaxBet");
  EXPECT_EQ(slot.lineCount, 9);
  EXPECT_EQ(world.profile().currentBet, 2);
  EXPECT_TRUE(slot.spinning);
  world.FinishSpin();
  EXPECT_EQ(world.profile().coins, 500 - 27);
  EXPECT_EQ(world.TextOf("BetAmount"), "3");
  EXPECT_EQ(world.TextOf("TotalBet"), "27");
  EXPECT_EQ(world.TextOf("LineCount"), "9");

  // Refused while the reels run.
  world.profile().currentBet = 0;
  world.StartSpin(9);
  world.Press("MaxBet");
  EXPECT_EQ(world.profile().currentBet, 0);
}

TEST(SlotButtons, ButtonsOfLaterFeaturesOnlyShowTheirPressedPicture) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (const char* name : {"Settings", "Lobby", "IncreaseLines", "Boost"}) {
    SCOPED_TRACE(name);
    PressOnly(world, name);
    EXPECT_NE(world.SpriteOf(name).find("_down"), std::string::npos);
    EXPECT_FALSE(slot.spinning);
    Release(world);
    EXPECT_NE(world.SpriteOf(name).find("_up"), std::string::npos);
  }
  EXPECT_EQ(world.profile().counterBonus, 0);
}

TEST(SlotButtons, APressOutsideEveryButtonDoesNothing) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.engine().input().QueuePointerDown({240, 300});  // the reel window
  world.Frames(1);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_up");
}

TEST(SlotButtons, AnEntryWithoutAnObjectIsSkipped) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.buttonInfo[3].sprite = nullptr;
  slot.DarkenButtons();
  slot.LightenButtons();
  slot.ButtonsUp();
  world.Press("Spin");
  EXPECT_TRUE(slot.spinning);
  EXPECT_EQ(world.SpriteOf("DecreaseBet"), "btn_bet_minus_up");
  EXPECT_EQ(world.engine().Find("DecreaseBet")->GetComponent<SpriteRenderer>()->material->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace sv::test
