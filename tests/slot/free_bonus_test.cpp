// The free bonus: the profile finds it ready after three hours and asks the slot to show the
// collect-bonus button, which blinks until it is pressed; collecting starts the next game of the
// rotation.
#include "bonus_helpers.h"
#include "profile/pref_keys.h"

namespace sv::test {
namespace {

// Three hours and a check later the profile asks "SlotCamera" to show the button.
void MakeFreeBonusReady(SlotWorld& world) {
  // One second beyond the three hours, 10801 in all. Moving the clock is not enough by itself: the
  // frames below let the profile's check run.
  dynamic_cast<ManualClock&>(world.engine().clock()).Advance(3 * 3600 + 1);
  world.Seconds(5.2);
  // A failure here leaves only this helper; the calling test carries on.
  ASSERT_TRUE(world.profile().freeBonusActive);
}

TEST(FreeBonus, TheCollectButtonShowsAndBlinksWhileTheBonusIsReady) {
  SlotWorld world;
  world.Start();
  EXPECT_FALSE(world.Shown("CollectBonus"));
  MakeFreeBonusReady(world);
  EXPECT_TRUE(world.Shown("CollectBonus"));
  std::vector<std::string> pictures;
  // Samples 0.3 seconds apart must alternate between two pictures. Where in the blink the first
  // one falls is not fixed, so the last check accepts either order.
  for (int i = 0; i < 4; ++i) {
    pictures.push_back(world.SpriteOf("CollectBonus"));
    world.Seconds(0.3);
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_EQ(pictures[0], pictures[2]);
  EXPECT_EQ(pictures[1], pictures[3]);
  EXPECT_TRUE((pictures[0] == "btn_collect_lit" && pictures[1] == "btn_collect_up") ||
              (pictures[0] == "btn_collect_up" && pictures[1] == "btn_collect_lit"));
}

TEST(FreeBonus, AReadyBonusShowsItsButtonWhenTheSlotStarts) {
  SlotWorld world;
  // Load is used in place of Start so the flag can be set before the slot's first frame.
  world.Load();
  world.profile().freeBonusActive = true;
  world.Frames(1);
  EXPECT_TRUE(world.Shown("CollectBonus"));
  EXPECT_EQ(world.SpriteOf("CollectBonus"), "btn_collect_lit");
}

TEST(FreeBonus, CollectingStartsTheNextGameOfTheRotation) {
  struct Case {
    int32_t nextGame;
    bool pickBonus;
  };
  // Game 1 is reached from 0 here, not from the 5 that normally precedes it; both advance to 1.
  for (const Case& c : {Case{1, true}, Case{3, false}, Case{5, false}}) {
    SCOPED_TRACE(c.nextGame);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    MakeFreeBonusReady(world);
    const std::string before = world.engine().prefs().GetString(kLastFreeBonus);
    world.profile().bonusGame = c.nextGame - 1;
    world.Press("CollectBonus");
    EXPECT_FALSE(world.profile().freeBonusActive);
    EXPECT_FALSE(world.Shown("CollectBonus"));
    // Collecting must rewrite the stored time of the last free bonus, from which the next wait is
    // counted.
    EXPECT_NE(world.engine().prefs().GetString(kLastFreeBonus), before);
    EXPECT_EQ(world.profile().bonusGame, c.nextGame);
    EXPECT_TRUE(world.profile().inBonusGame);
    EXPECT_EQ(world.profile().inExternalBonusGame, !c.pickBonus);
    // The pick bonus hands out its three picks at once, while the other games are still being
    // announced, with their trigger pending.
    if (c.pickBonus) EXPECT_EQ(slot.picks, 3);
    else EXPECT_EQ(slot.tempBonusState, 3);
  }
}

TEST(FreeBonus, CollectingIsRefusedWhileTheReelsRunOrABonusGameRuns) {
  for (const bool spinning : {true, false}) {
    SlotWorld world;
    RidodEzora& slot = world.Start();
    MakeFreeBonusReady(world);
    if (spinning) slot.spinning = true;
    else world.profile().inBonusGame = true;
    const int32_t game = world.profile().bonusGame;
    // Called directly, so the refusal is shown to come from the method and not from the button.
    // Unlike a refused CallBonus, it leaves the rotation where it was, and the bonus stays ready
    // to collect later.
    slot.CollectBonus();
    EXPECT_TRUE(world.profile().freeBonusActive);
    EXPECT_EQ(world.profile().bonusGame, game);
    EXPECT_TRUE(world.Shown("CollectBonus"));
  }
}

}  // namespace
}  // namespace sv::test
