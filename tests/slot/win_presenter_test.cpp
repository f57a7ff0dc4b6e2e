// How wins and level-ups are shown: the jingle by the tier of the win, the amount rising over the
// reels below the big-win mark, the banner of each tier with its count-up, coins and the WIN
// display in step, the win before the bonus word, the coin shower kept to the reels, and the
// level-up banner with what the level opens.
#include "slot/win_presenter.h"

#include <cctype>

#include "platform/data_reader.h"
#include "slot_world.h"

namespace sv::test {
namespace {

// A face whose only paying line is the middle one, holding `left`, `middle`, `right`.
std::array<int32_t, 9> MiddleLineFace(int32_t left, int32_t middle, int32_t right) {
  return {9, left, 10, 10, middle, 9, 9, right, 9};
}

const char* const kJingles[] = {"win_small", "win_medium", "win_big", "win_mega", "win_epic"};

bool WordPlays(SlotWorld& world) {
  return world.Object("BonusWord")->GetComponent<Animation>()->IsPlaying("ShowBonusWord");
}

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

TEST(WinPresenter, EachBannerTierHasItsPictureJingleCoinsAndCountLength) {
  struct Case {
    const char* name;
    std::array<int32_t, 9> face;
    float paid;  // at 1 coin per line on 9 lines
    const char* banner;
    const char* jingle;
    float coinRate;
    float countSeconds;
  };
  const Case cases[] = {
      {"top sevens: 5.6 stakes", MiddleLineFace(4, 4, 4), 50, "big_win", "win_big", 30, 1.4f},
      {"top sevens around a x5 wild: 27.8 stakes", MiddleLineFace(4, 8, 4), 250, "mega_win", "win_mega", 45, 1.9f},
      {"x2 and x5 wilds with a top seven: 55.6 stakes", MiddleLineFace(5, 8, 4), 500, "epic_win", "win_epic", 60, 2.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.SpinFace(c.face);
    ASSERT_EQ(slot.totalPayout, c.paid);
    EXPECT_TRUE(world.Shown("BigWin"));
    EXPECT_EQ(world.SpriteOf("BigWin"), c.banner);
    for (const char* clip : kJingles) EXPECT_EQ(world.PlayCount(clip), std::string(clip) == c.jingle ? 1 : 0) << clip;
    EXPECT_EQ(world.Object("CoinShower")->GetComponent<ParticleEmitter>()->rate, c.coinRate);
    // The amount counts up from nothing over the tier's time, the WIN display showing the same
    // figure on every frame, never ahead.
    const std::string full = std::to_string(static_cast<int>(c.paid));
    EXPECT_LT(std::stoi(world.TextOf("BigWinAmount")), c.paid / 4);
    int frames = 0;
    while (world.TextOf("BigWinAmount") != full && frames < 300) {
      EXPECT_EQ(world.TextOf("TotalWin"), world.TextOf("BigWinAmount")) << "frame " << frames;
      world.Frames(1);
      ++frames;
    }
    // The eased count rounds to the full amount a little before its end.
    EXPECT_LE(frames / 60.0, c.countSeconds + 0.02);
    EXPECT_GE(frames / 60.0, 0.85 * c.countSeconds);
    EXPECT_EQ(world.TextOf("TotalWin"), full);
    world.Seconds(2.55 - frames / 60.0);
    EXPECT_FALSE(world.Shown("BigWin")) << "the banner still goes after 2.5 seconds";
    EXPECT_EQ(world.TextOf("TotalWin"), full);
  }
}

TEST(WinPresenter, TheBannerStaysBelowTheReelWindow) {
  SlotWorld world;
  world.Start();
  world.SpinFace(MiddleLineFace(4, 8, 4));
  GameObject* banner = world.Object("BigWin");
  ASSERT_TRUE(banner->ActiveInHierarchy());
  const SpriteRenderer& picture = *banner->GetComponent<SpriteRenderer>();
  const float bannerTop = banner->position().y + picture.sprite.size.y * banner->transform.localScale.y / 2;
  // The reels are seen through the slot camera's clip area.
  GameObject* camera = world.Object("SlotCamera");
  const ClipArea& window = *camera->GetComponent<ClipArea>();
  const float windowBottom = camera->position().y + window.center.y - window.size.y / 2;
  EXPECT_LE(bannerTop, windowBottom) << "the banner would hide the bottom row";
}

TEST(WinPresenter, AWinThatTriggersTheBonusIsShownBeforeTheBonusWord) {
  struct Case {
    const char* name;
    std::array<int32_t, 9> face;
    int32_t bonusGame;  // the game before the one this trigger starts
    const char* win;    // the object that shows the win ("" for none)
    float lead;         // seconds before the word
  };
  const Case cases[] = {
      {"three x2 wilds, then the pick bonus", {9, 5, 10, 10, 5, 9, 9, 5, 9}, 5, "BigWin", 1.6f},
      {"three x2 wilds, then the wheel", {9, 5, 10, 10, 5, 9, 9, 5, 9}, 1, "BigWin", 1.6f},
      {"a x2 wild and two chests", {9, 5, 10, 10, 11, 9, 9, 11, 9}, 5, "WinRise", 1.2f},
      {"three chests and no win", {9, 11, 10, 10, 11, 9, 9, 11, 9}, 5, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    world.Start();
    world.profile().bonusGame = c.bonusGame;
    world.SpinFace(c.face);
    ASSERT_TRUE(world.profile().inBonusGame) << "the face triggers the bonus";
    if (c.lead == 0) {
      EXPECT_EQ(world.PlayCount("bonus_announce"), 1) << "with no win the word comes at once";
      EXPECT_TRUE(WordPlays(world));
      continue;
    }
    world.Seconds(c.lead - 0.1f);
    EXPECT_TRUE(world.Shown(c.win));
    EXPECT_EQ(world.PlayCount("bonus_announce"), 0);
    EXPECT_FALSE(WordPlays(world));
    world.Seconds(0.2f);
    EXPECT_EQ(world.PlayCount("bonus_announce"), 1);
    EXPECT_TRUE(WordPlays(world));
    EXPECT_FALSE(world.Shown("BigWin"));
    EXPECT_FALSE(world.Shown("WinRise"));
    const auto& coins = *world.Object("CoinShower")->GetComponent<ParticleEmitter>();
    EXPECT_FALSE(coins.emitting);
    EXPECT_TRUE(coins.particles().empty()) << "no coin falls over the word";
    // The word has played out before the announcement's 3.1 seconds are over.
    const int frames = world.FramesUntil([&] { return !WordPlays(world); }, 120);
    EXPECT_LT(c.lead + 0.1 + frames / 60.0, 3.1);
  }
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

TEST(WinPresenter, ALevelGainedShowsWhatItOpensWithABurstAndItsSound) {
  struct Case {
    const char* name;
    int32_t level;     // before the spin
    float levelStart;  // experience at which that level began
    const char* reward;
    bool icon;
  };
  const Case cases[] = {
      {"level 2 opens the cascading slot", 1, 0, "DROPVERER UNLOCKED!", true},
      {"level 3 opens nothing: where the next lies", 2, 1000, "NEXT LEVEL AT 4000 XP", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    world.Start();
    UserData& profile = world.profile();
    profile.level = c.level;
    profile.lastLevelExperience = c.levelStart;
    profile.experienceToLevel = std::max(1000.0f, 2 * c.levelStart);
    profile.experience = profile.experienceToLevel - 1;  // the next spin's 9 points cross it
    world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10});
    ASSERT_EQ(profile.level, c.level + 1);
    EXPECT_EQ(world.PlayCount("level_up"), 1);
    EXPECT_TRUE(world.Shown("LevelUp"));
    EXPECT_EQ(world.TextOf("LevelUp"), "LEVEL " + std::to_string(c.level + 1));
    EXPECT_EQ(world.TextOf("LevelUpReward"), c.reward);
    EXPECT_EQ(world.Object("LevelUpIcon")->GetComponent<SpriteRenderer>()->enabled, c.icon);
    EXPECT_TRUE(world.Shown("LevelUpBurst"));
    EXPECT_FALSE(world.Object("LevelUpStars")->GetComponent<ParticleEmitter>()->particles().empty());
    world.Seconds(2.5);
    EXPECT_FALSE(world.Shown("LevelUp"));
    // A spin that gains no level shows nothing.
    world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10});
    EXPECT_EQ(world.PlayCount("level_up"), 1);
    EXPECT_FALSE(world.Shown("LevelUp"));
  }
}

// The level-up banner names the machines the lobby opens, at the lobby's levels.
TEST(WinPresenter, LevelUnlocksFollowTheLobbysLevelTable) {
  SlotWorld world;
  world.Start();
  const WinPresenter& presenter = *world.Object("SlotCamera")->GetComponent<WinPresenter>();
  const auto lobby = ReadJsonFile(std::string(STARVAULT_DATA_DIR) + "/scenes/lobby.json", nullptr);
  size_t opened = 0;
  for (const auto& object : lobby["objects"]) {
    if (!object.contains("components")) continue;
    for (const auto& component : object["components"]) {
      if (component.value("type", "") != "Lobby") continue;
      for (const auto& entry : component["slotData"]) {
        const int32_t level = entry["levelToUnlock"];
        if (level <= 1 || entry["Icon"] == "ComingSoon Logo") continue;
        ++opened;
        std::string title = entry["sceneName"];
        for (char& ch : title) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const auto match = std::find_if(presenter.unlocks.begin(), presenter.unlocks.end(),
                                        [&](const LevelUnlock& u) { return u.level == level; });
        ASSERT_NE(match, presenter.unlocks.end()) << title << " at level " << level;
        EXPECT_EQ(match->title, title);
        EXPECT_EQ(match->icon.name, entry["Icon"].get<std::string>());
      }
    }
  }
  EXPECT_GT(opened, 0u);
  EXPECT_EQ(presenter.unlocks.size(), opened);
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
