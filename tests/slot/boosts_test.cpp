// The boosts as the slot shows them: the more-bonus boost's frequency, its countdown and its
// survival across a restart, and the double-payout indicator.
#include "bonus_helpers.h"
#include "profile/pref_keys.h"

namespace sv::test {
namespace {

using Frequency = IconInfo::Frequency;
// Index into iconInfo, and the same number a forced face uses for this symbol.
constexpr int32_t kBonusSymbol = 11;

TEST(Boosts, TheCountdownShowsMinutesAndSecondsTruncated) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  GameObject* timer = world.engine().FindIncludingHidden("BoostTimer");
  struct Case {
    float seconds;
    const char* shown;
  };
  // The fraction is dropped, never rounded: 119.98 gives 01:59, not 02:00. Minutes do not roll
  // over into hours, so 3600 seconds read 60:00.
  for (const Case& c : {Case{75.9f, "01:15"}, Case{120, "02:00"}, Case{119.98f, "01:59"}, Case{59.99f, "00:59"},
                        Case{0.5f, "00:00"}, Case{0, "00:00"}, Case{3600, "60:00"}}) {
    slot.setDisplayedTimer(timer, c.seconds);
    EXPECT_EQ(world.TextOf("BoostTimerText"), c.shown) << c.seconds;
  }
}

TEST(Boosts, MoreBonusMakesTheBonusSymbolMostCommonForTwoMinutesAndRestoresItsFrequency) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  ASSERT_EQ(slot.iconInfo[kBonusSymbol].frequency, Frequency::Common);
  slot.SetMoreBonus();
  EXPECT_EQ(slot.iconInfo[kBonusSymbol].frequency, Frequency::MostCommon);
  EXPECT_EQ(world.profile().tempBonusFrequency, static_cast<int32_t>(Frequency::Common));
  EXPECT_TRUE(world.Shown("BoostTimer"));
  // One frame takes 120 to about 119.98, which truncates to 01:59.
  world.Frames(1);
  EXPECT_EQ(world.TextOf("BoostTimerText"), "01:59");

  // Started again while it runs: the frequency saved first stays, the countdown restarts.
  world.Seconds(60);
  // Saving the frequency again here would store MostCommon as the original, and the boost's end
  // would then restore the boosted value.
  slot.SetMoreBonus();
  EXPECT_EQ(world.profile().tempBonusFrequency, static_cast<int32_t>(Frequency::Common));
  EXPECT_EQ(world.profile().moreBonusTimer, 120);

  // Leaves about half a second, which already reads 00:00 while the boost is still on. The next
  // 0.55 seconds carry it past the end.
  world.Seconds(119.5);
  EXPECT_TRUE(world.profile().isMoreBonus);
  EXPECT_EQ(world.TextOf("BoostTimerText"), "00:00");  // the last second
  world.Seconds(0.55);
  EXPECT_FALSE(world.profile().isMoreBonus);
  EXPECT_FALSE(world.Shown("BoostTimer"));
  EXPECT_EQ(slot.iconInfo[kBonusSymbol].frequency, Frequency::Common);
}

TEST(Boosts, ARunningMoreBonusResumesAfterARestart) {
  std::map<std::string, MemoryPrefStore::Value> saved;
  {
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.SetMoreBonus();
    // Shortened so the restarted slot can run the boost out quickly.
    world.profile().moreBonusTimer = 5.5f;
    world.engine().Pause(true);  // the profile saves
    // Copied out because the store goes away with this world at the end of the block.
    saved = dynamic_cast<MemoryPrefStore&>(world.engine().prefs()).raw();
  }
  ASSERT_EQ(std::get<int32_t>(saved.at(kIsMoreBonus)), 1);

  SlotWorld restarted;
  // Filled before Start so that the profile finds the saved values when it loads.
  dynamic_cast<MemoryPrefStore&>(restarted.engine().prefs()).raw() = saved;
  RidodEzora& slot = restarted.Start();
  EXPECT_TRUE(restarted.Shown("BoostTimer"));
  EXPECT_EQ(slot.iconInfo[kBonusSymbol].frequency, Frequency::MostCommon);
  EXPECT_EQ(restarted.TextOf("BoostTimerText"), "00:05");
  // Outlasts the 5.5 seconds. Common coming back shows that the original frequency survived the
  // restart too, not just the timer.
  restarted.Seconds(5.6);
  EXPECT_FALSE(restarted.Shown("BoostTimer"));
  EXPECT_EQ(slot.iconInfo[kBonusSymbol].frequency, Frequency::Common);
}

TEST(Boosts, TheDoublePayoutIndicatorShowsExactlyWhileTheBoostRuns) {
  SlotWorld world;
  world.Start();
  EXPECT_FALSE(world.Shown("DoubleWinIndicator"));
  world.profile().SetDoubleWinPayout();
  world.Frames(1);
  EXPECT_TRUE(world.Shown("DoubleWinIndicator"));
  // Cuts the boost short instead of running its full length; 0.6 seconds then takes it past zero.
  world.profile().doubleWinPayoutTimer = 0.5f;
  world.Seconds(0.6);
  EXPECT_FALSE(world.profile().doubleWinPayout);
  EXPECT_FALSE(world.Shown("DoubleWinIndicator"));
}

}  // namespace
}  // namespace sv::test
