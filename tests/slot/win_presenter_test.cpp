// How wins and level-ups are shown: the jingle by the size of the win, the amount rising over the
// reels below the big-win mark, the big-win banner counting up, the coin shower kept to the reels,
// and the level-up banner with its sound.
#include "slot/win_presenter.h"

#include "slot_world.h"

namespace sv::test {
namespace {

TEST(WinPresenter, TheJingleAndTheAmountFollowTheSizeOfTheWin) {
  struct Case {
    const char* name;
    std::array<int32_t, 9> face;
    float paid;          // at 1 coin per line on 9 lines
    const char* jingle;  // "" for none
    bool rises;          // the amount floats over the reels
    bool banner;         // the big-win banner
  };
  const Case cases[] = {
      {"any bar on the middle line", {9, 1, 10, 10, 2, 9, 9, 3, 10}, 5, "win_small", true, false},
      {"triple bars on the middle line", {1, 3, 0, 0, 3, 10, 10, 3, 4}, 30, "win_medium", true, false},
      {"top sevens on the middle line", {1, 4, 2, 3, 4, 10, 10, 4, 1}, 50, "win_big", false, true},
      {"nothing pays", {1, 2, 3, 1, 2, 3, 10, 10, 10}, 0, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.SpinFace(c.face, {0, 0, 0}, 9);
    ASSERT_EQ(slot.totalPayout, c.paid);
    for (const char* clip : {"win_small", "win_medium", "win_big"})
      EXPECT_EQ(world.PlayCount(clip), std::string(clip) == c.jingle ? 1 : 0) << clip;
    world.Frames(2);
    EXPECT_EQ(world.Shown("WinRise"), c.rises);
    if (c.rises) { EXPECT_EQ(world.TextOf("WinRise"), "+" + std::to_string(static_cast<int>(c.paid))); }
    EXPECT_EQ(world.Shown("BigWin"), c.banner);
    // The riser has floated away well before the next spin.
    world.Seconds(2);
    EXPECT_FALSE(world.Shown("WinRise"));
  }
}

TEST(WinPresenter, TheBigWinBannerCountsTheAmountUpFromNothing) {
  SlotWorld world;
  world.Start();
  world.SpinFace({1, 4, 2, 3, 4, 10, 10, 4, 1}, {0, 0, 0}, 9);
  world.Frames(1);
  ASSERT_TRUE(world.Shown("BigWinAmount"));
  const int early = std::stoi(world.TextOf("BigWinAmount"));
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 50);
  world.Seconds(0.5);
  const int later = std::stoi(world.TextOf("BigWinAmount"));
  EXPECT_GT(later, early);
  world.Seconds(1.5);
  EXPECT_EQ(world.TextOf("BigWinAmount"), "50");
}

TEST(WinPresenter, TheCoinShowerFallsInsideTheReelWindowOnly) {
  SlotWorld world;
  world.Start();
  GameObject* shower = world.engine().FindIncludingHidden("CoinShower");
  ASSERT_NE(shower, nullptr);
  ASSERT_NE(shower->parent(), nullptr);
  const ClipArea* clip = shower->parent()->GetComponent<ClipArea>();
  ASSERT_NE(clip, nullptr) << "the shower would cover the balance and the WIN display";
  const Vec3 centre = shower->parent()->position() + Vec3{clip->center.x, clip->center.y, 0};
  EXPECT_LE(centre.y + clip->size.y / 2, world.engine().Find("CoinText")->position().y - 1);
  EXPECT_GE(centre.y - clip->size.y / 2, world.engine().Find("TotalWin")->position().y + 0.5f);
}

TEST(WinPresenter, ALevelGainedShowsItsBannerAndPlaysItsSound) {
  SlotWorld world;
  world.Start();
  UserData& profile = world.profile();
  const int32_t level = profile.level;
  profile.experience = profile.experienceToLevel - 1;  // the next spin's 9 points cross it
  world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
  ASSERT_EQ(profile.level, level + 1);
  EXPECT_EQ(world.PlayCount("level_up"), 1);
  EXPECT_TRUE(world.Shown("LevelUp"));
  EXPECT_EQ(world.TextOf("LevelUp"), "LEVEL " + std::to_string(level + 1));
  world.Seconds(2.5);
  EXPECT_FALSE(world.Shown("LevelUp"));
  // A spin that gains no level shows nothing.
  world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
  EXPECT_EQ(world.PlayCount("level_up"), 1);
  EXPECT_FALSE(world.Shown("LevelUp"));
}

TEST(WinPresenter, APopupOrPanelComingUpChimesOnce) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.Frames(2);
  EXPECT_EQ(world.PlayCount("popup_open"), 0);
  slot.isBoost = true;
  world.Frames(3);
  EXPECT_EQ(world.PlayCount("popup_open"), 1) << "once, not every frame it shows";
  slot.isBoost = false;
  world.Frames(1);
  world.engine().FindIncludingHidden("QuitPanel")->SetActive(true);
  world.Frames(2);
  EXPECT_EQ(world.PlayCount("popup_open"), 2);
}

}  // namespace
}  // namespace sv::test
