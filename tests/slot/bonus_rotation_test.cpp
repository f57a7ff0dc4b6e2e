// The bonus rotation and the launch of the mini-games: the order from a first run, each launch's
// holder, flag and scene as a stand-in mini-game finds them, the announcement's timeline, the
// refused launch, and a launch whose scene this build does not have.
#include "bonus_helpers.h"
#include "mini_game_world.h"

namespace sv::test {
namespace {

using Holder = float& (*)(Engine&);

// The dice game writes to the same holder as memory cards. The pick bonus has no entry because it
// is played inside the slot scene. With the default of 0 a return adds nothing to the balance.
std::vector<MiniGameWorld::StandIn> AllStandIns(float winnings = 0) {
  return {{"demo", &WheelScore::coins, winnings},
          {"memorygame_c#", &MemoryScore::coins, winnings},
          {"demoDice", &MemoryScore::coins, winnings},
          {"HorseRaceGame", &BetScore::coins, winnings}};
}

// Opens every chest the pick bonus allows, straight through the bonus camera's ray.
void PlayPickBonus(MiniGameWorld& world) {
  // Covers the 3.1 + 0.5 seconds before the chests can be picked.
  world.Seconds(3.7);
  RidodEzora& slot = world.slot();
  Camera& camera = *slot.bonusInfo.bonusCamera;
  for (const BonusItemInfo& chest : slot.bonusInfo.bonusItemInfo) {
    // Ends the loop once the picks are used up, however many chests are left.
    if (slot.picks == 0) break;
    const Vec3 p = camera.WorldToScreenPoint(chest.object->position());
    // Calls the handler directly instead of queueing the pointer, so every pick happens without a
    // frame in between.
    slot.ClickBonus({p.x, p.y, 0});
  }
  // Gives the bonus time to finish; the caller then asserts that inBonusGame is off.
  world.Seconds(4);
}

TEST(BonusRotation, ANewPlayerMeetsTheHorseRaceFirstThenEveryGameInTurn) {
  MiniGameWorld world(AllStandIns());
  world.Start();
  // bonusGame holds the last game, not the next one. CallBonus advances it first, so a new
  // profile's 4 leads to 5, the horse race, and the trigger after that wraps to 1.
  ASSERT_EQ(world.profile().bonusGame, 4);
  std::vector<std::string> games;
  for (int trigger = 0; trigger < 6; ++trigger) {
    // Three is the state that three bonus symbols on a line leave behind, so CallBonus acts as it
    // would after a real trigger.
    world.slot().tempBonusState = 3;
    world.slot().CallBonus();
    // CallBonus has already advanced the number, so this tests the game just started. Only game 1
    // stays in the slot scene.
    if (world.profile().bonusGame == 1) {
      games.push_back("pick bonus");
      PlayPickBonus(world);
    } else {
      world.Seconds(4.1);
      games.push_back(world.engine().sceneName());
      world.Seconds(1.2);  // the stand-in hands back
      ASSERT_EQ(world.engine().sceneName(), "Reelhaven");
    }
    // A flag left on here would make the next CallBonus refuse its launch, and the rotation would
    // advance without a game.
    ASSERT_FALSE(world.profile().inBonusGame);
  }
  EXPECT_EQ(games, (std::vector<std::string>{"HorseRaceGame", "pick bonus", "demo", "memorygame_c#", "demoDice",
                                             "HorseRaceGame"}));
}

TEST(BonusRotation, EachLaunchZeroesItsHolderSetsItsFlagHidesTheDisplaysAndLoadsItsScene) {
  struct Case {
    int32_t game;
    const char* scene;
    Holder holder;
    bool UserData::*flag;
    bool clearsBetGame;
  };
  const Case cases[] = {
      {2, "demo", &WheelScore::coins, &UserData::isWheelScene, false},
      {3, "memorygame_c#", &MemoryScore::coins, &UserData::isMemoryScene, false},
      {4, "demoDice", &MemoryScore::coins, &UserData::isMemoryScene, false},
      {5, "HorseRaceGame", &BetScore::coins, &UserData::isHorceRace, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    MiniGameWorld world(AllStandIns(250));
    world.Start();
    // A leftover value, so that the 0 seen on entry proves the launch cleared it.
    c.holder(world.engine()) = 99;
    // Set for every case, since only the horse race launch is expected to turn it off.
    BetScore::isBetGame(world.engine()) = true;
    world.profile().bonusGame = c.game - 1;
    world.slot().tempBonusState = 3;
    world.slot().CallBonus();
    world.Seconds(4.1);

    // Guards the index below: with no launch the vector would be empty.
    ASSERT_EQ(world.entries.size(), 1u);
    const MiniGameEntry& seen = world.entries[0];
    EXPECT_EQ(seen.scene, c.scene);
    EXPECT_EQ(seen.holder, 0);
    // Comparing with the case's own flag also checks that the other flags stay off. Memory cards
    // and dice share isMemoryScene.
    EXPECT_EQ(seen.isWheelScene, c.flag == &UserData::isWheelScene);
    EXPECT_EQ(seen.isMemoryScene, c.flag == &UserData::isMemoryScene);
    EXPECT_EQ(seen.isHorceRace, c.flag == &UserData::isHorceRace);
    EXPECT_TRUE(seen.inBonusGame);
    EXPECT_TRUE(seen.inExternalBonusGame);
    EXPECT_FALSE(seen.displaysShown);
    EXPECT_EQ(seen.isBetGame, !c.clearsBetGame);
    EXPECT_TRUE(world.profile().dataSaved);

    // Back in the slot: an interstitial, the holder's coins counted into the balance, flags cleared.
    const float before = world.profile().coins;
    world.Seconds(1.1);
    ASSERT_EQ(world.engine().sceneName(), "Reelhaven");
    EXPECT_EQ(world.profile().coins, before + 250);
    EXPECT_EQ(world.slot().totalPayout, 250);
    EXPECT_EQ(world.interstitials(), 1);
    EXPECT_FALSE(world.profile().*c.flag);
    EXPECT_FALSE(world.profile().inBonusGame);
    EXPECT_FALSE(world.profile().inExternalBonusGame);
    EXPECT_TRUE(world.profile().objCoinInfo->activeSelf());
    EXPECT_TRUE(world.profile().objLevelInfo->activeSelf());
    EXPECT_TRUE(world.slot().displayWinningEffects);
    EXPECT_EQ(c.holder(world.engine()), 250);  // the slot never clears a holder
  }
}

TEST(BonusRotation, TheAnnouncementRunsFourSecondsBeforeTheSceneChanges) {
  MiniGameWorld world(AllStandIns());
  world.Start();
  world.profile().bonusGame = 1;  // the wheel comes next
  RidodEzora& slot = world.slot();
  slot.tempBonusState = 3;
  slot.CallBonus();
  EXPECT_TRUE(world.profile().inBonusGame);
  EXPECT_TRUE(world.profile().inExternalBonusGame);
  EXPECT_TRUE(world.engine().Find("BonusWord")->GetComponent<Animation>()->IsPlaying("ShowBonusWord"));
  EXPECT_EQ(slot.specialAudio->clip.name, "bonus_announce");
  // The steps bracket two moments. The pending state clears between 3.05 and 3.15 seconds, and the
  // scene changes between 3.95 and 4.05.
  world.Seconds(3.05);
  EXPECT_EQ(slot.tempBonusState, 3);
  world.Seconds(0.1);
  EXPECT_EQ(slot.tempBonusState, 0);
  EXPECT_EQ(slot.specialAudio->clip.name, "bonus_second");
  // The game's flag is not yet set at 3.15 seconds, although both bonus flags have been on since
  // the call.
  EXPECT_FALSE(world.profile().isWheelScene);
  world.Seconds(0.8);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  world.Seconds(0.1);
  EXPECT_EQ(world.engine().sceneName(), "demo");
}

TEST(BonusRotation, ALaunchDuringASpinOrABonusGameIsRefusedButTheRotationAdvances) {
  for (const bool duringSpin : {true, false}) {
    SCOPED_TRACE(duringSpin ? "spin running" : "bonus game running");
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.profile().bonusGame = 1;
    // Sets one blocking condition per round, so each is shown to refuse the launch by itself.
    if (duringSpin) slot.spinning = true;
    else world.profile().inBonusGame = true;
    slot.tempBonusState = 3;
    slot.CallBonus();
    EXPECT_EQ(world.profile().bonusGame, 2);
    EXPECT_FALSE(world.profile().inExternalBonusGame);
    // Longer than the whole announcement, so a launch that had slipped through would show by now.
    world.Seconds(4.2);
    EXPECT_EQ(slot.tempBonusState, 3);  // waits for the next evaluation
    EXPECT_FALSE(world.profile().isWheelScene);
  }
}

TEST(BonusRotation, ALaunchIntoASceneThisBuildLacksIsUndoneAndTheSlotPlaysOn) {
  SlotWorld world;
  // Removed before the start, so the launch is the first to meet the gap; the assertion below
  // confirms the precondition.
  world.app().scenes().Remove("demo");
  RidodEzora& slot = world.Start();
  ASSERT_FALSE(world.engine().HasScene("demo"));
  // An old amount that must end at 0, not be left behind by the undone launch.
  WheelScore::coins(world.engine()) = 40;
  StartBonusGame(world, 2);
  world.Seconds(3.5);
  EXPECT_TRUE(world.profile().inExternalBonusGame);  // still announcing
  // Brings the total to 4.1 seconds, just past the moment the scene would have changed.
  world.Seconds(0.6);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  EXPECT_TRUE(world.Logged("Bonus game scene \"demo\" is not in this build; no bonus game is played and the slot "
                           "carries on"));
  EXPECT_FALSE(world.Logged("Unknown scene: demo"));
  EXPECT_EQ(WheelScore::coins(world.engine()), 0);
  EXPECT_FALSE(world.profile().isWheelScene);
  EXPECT_FALSE(world.profile().inBonusGame);
  EXPECT_FALSE(world.profile().inExternalBonusGame);
  EXPECT_EQ(slot.tempBonusState, 0);
  for (const char* display : {"CoinInfo", "ExpInfo", "LevelInfo"}) EXPECT_TRUE(world.Shown(display)) << display;

  const float coins = world.profile().coins;
  // No line pays on this face, so the balance must drop by exactly the total bet of 9. That shows
  // the slot takes spins again.
  world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
  EXPECT_EQ(world.profile().coins, coins - 9);
}

}  // namespace
}  // namespace sv::test
