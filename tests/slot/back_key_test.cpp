// The back key closes the first of seven things that can be closed, in a fixed order; with
// nothing else open it toggles the quit panel.
#include <functional>

#include "bonus_helpers.h"

namespace sv::test {
namespace {

void Back(SlotWorld& world) {
  world.engine().input().QueueBack();
  world.Frames(1);
}

TEST(BackKey, ClosesOneThingPerPressInItsOrder) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  UserData& user = world.profile();
  slot.doubleWin = slot.isBoost = slot.isOutOfMoney = true;
  user.review = true;
  user.counterBonus = 40;
  user.bonusGame = 1;  // the wheel comes next
  for (const char* panel : {"RateUsPanel", "NoInternetPanel", "BonusSpinPanel"})
    world.engine().FindIncludingHidden(panel)->SetActive(true);

  struct Step {
    const char* closes;
    std::function<bool()> done;
  };
  const Step steps[] = {
      {"the double-payout offer", [&] { return !slot.doubleWin; }},
      {"the rating panel", [&] { return !world.Shown("RateUsPanel") && !user.review; }},
      {"the boost choice", [&] { return !slot.isBoost; }},
      {"the out-of-money gift", [&] { return !slot.isOutOfMoney; }},
      {"the no-connection panel", [&] { return !world.Shown("NoInternetPanel"); }},
      {"the bonus-spin offer, taken",
       [&] { return !world.Shown("BonusSpinPanel") && user.counterBonus == 0 && user.bonusGame == 2; }},
      {"nothing: the quit panel opens", [&] { return world.Shown("QuitPanel"); }},
      {"the quit panel", [&] { return !world.Shown("QuitPanel"); }},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].closes);
    EXPECT_FALSE(steps[i].done()) << "before the press";
    Back(world);
    for (size_t j = 0; j <= i; ++j) EXPECT_TRUE(steps[j].done() || j == 6) << steps[j].closes;
    for (size_t j = i + 1; j < std::size(steps) && j < 6; ++j) EXPECT_FALSE(steps[j].done()) << steps[j].closes;
  }
  EXPECT_TRUE(user.inExternalBonusGame);  // the offer started the wheel's announcement
}

}  // namespace
}  // namespace sv::test
