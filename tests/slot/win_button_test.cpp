// The win button: the leaderboard when nothing was won, the card gamble with the win taken back
// as the stake after a win, and nothing taken while the scene it would open is missing.
#include "button_helpers.h"
#include "profile/bonus_holders.h"

namespace sv::test {
namespace {

// A world whose scene list has the two scenes the win button opens.
void AddWinButtonScenes(SlotWorld& world) {
  AddStandInScene(world, "LeaderBoardSampleScene");
  AddStandInScene(world, "Blackjack");
}

TEST(WinButton, WithNothingWonItOpensTheLeaderboardWithTheBalance) {
  SlotWorld world;
  world.Start();
  AddWinButtonScenes(world);
  world.SpinFace(kNothingWins, {0, 0, 0}, 9);
  PressDown(world, "PayTable");
  EXPECT_EQ(world.engine().sceneName(), "LeaderBoardSampleScene");
  EXPECT_EQ(Score::coins(world.engine()), 491);
  EXPECT_EQ(BetScore::coins(world.engine()), 0);
  UserData& profile = world.profile();
  EXPECT_TRUE(profile.dataSaved);
  EXPECT_EQ(profile.coins, 491);
  EXPECT_FALSE(profile.isDoubleWinScene);
}

TEST(WinButton, AfterAWinItOpensTheGambleWithThatWinAsTheStake) {
  SlotWorld world;
  world.Start();
  AddWinButtonScenes(world);
  world.SpinFace(kTripleBarsInTheMiddle, {0, 0, 0}, 9);
  UserData& profile = world.profile();
  ASSERT_EQ(profile.coins, 500 - 9 + 30);
  ASSERT_TRUE(profile.winDoubleBet);
  PressDown(world, "PayTable");
  EXPECT_EQ(world.engine().sceneName(), "Blackjack");
  EXPECT_EQ(profile.coins, 491);  // the win is staked at once
  EXPECT_EQ(profile.fluxCoins, 491);
  EXPECT_EQ(BetScore::coins(world.engine()), 30);
  EXPECT_EQ(Score::coins(world.engine()), 521);
  EXPECT_TRUE(profile.isDoubleWinScene);
  EXPECT_FALSE(profile.winDoubleBet);
  EXPECT_TRUE(profile.dataSaved);
}

TEST(WinButton, ItShowsItsPressedPictureAndIsRefusedWhileTheReelsRun) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  AddWinButtonScenes(world);
  world.SpinFace(kTripleBarsInTheMiddle, {0, 0, 0}, 9);
  world.StartSpin(9);
  PressDown(world, "PayTable");
  EXPECT_EQ(world.SpriteOf("PayTable"), "btn_win_down");
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  world.profile().inBonusGame = true;
  slot.PayTable();
  world.Frames(1);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
}

// While the gamble's or the leaderboard's scene is missing, the button keeps the player's win and
// the slot stays playable.
TEST(WinButton, WhileItsSceneIsMissingNothingIsTaken) {
  struct Case {
    std::array<int32_t, 9> face;
    const char* scene;
    float coins;
  };
  for (const Case& c : {Case{kTripleBarsInTheMiddle, "Blackjack", 521}, Case{kNothingWins, "LeaderBoardSampleScene", 491}}) {
    SCOPED_TRACE(c.scene);
    SlotWorld world;
    world.app().scenes().Remove(c.scene);
    RidodEzora& slot = world.Start();
    world.SpinFace(c.face, {0, 0, 0}, 9);
    const bool won = world.profile().winDoubleBet;
    world.Press("PayTable");
    EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
    EXPECT_TRUE(world.Logged(std::string("PayTable: the scene ") + c.scene + " is not available; nothing was taken"));
    UserData& profile = world.profile();
    EXPECT_EQ(profile.coins, c.coins);
    EXPECT_EQ(profile.winDoubleBet, won);
    EXPECT_FALSE(profile.isDoubleWinScene);
    EXPECT_FALSE(profile.dataSaved);
    world.Press("Spin");
    EXPECT_TRUE(slot.spinning);
  }
}

}  // namespace
}  // namespace sv::test
