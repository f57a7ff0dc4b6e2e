// The slot scene starting again after a mini-game or the card gamble, simulated as the games do
// it: their flag and holder set, then "Reelhaven" loaded. The holder's coins count into the
// balance, the flags clear, and the interstitials come every return from a mini-game and every
// third return from the gamble.
#include "bonus_helpers.h"

namespace sv::test {
namespace {

using Holder = float& (*)(Engine&);

// Loads the slot scene again the way a mini-game does and runs its first frame.
void ReturnToTheSlot(SlotWorld& world) {
  world.engine().LoadScene("Reelhaven");
  world.Frames(2);
}

TEST(BonusReturn, AMiniGamesHolderIsPaidAndEveryReturnShowsAnInterstitial) {
  struct Case {
    const char* game;
    bool UserData::*flag;
    Holder holder;
    float won;
  };
  const Case cases[] = {
      {"fortune wheel", &UserData::isWheelScene, &WheelScore::coins, 250},
      {"memory cards", &UserData::isMemoryScene, &MemoryScore::coins, 120},
      {"dice", &UserData::isMemoryScene, &MemoryScore::coins, 60},
      {"horse race", &UserData::isHorceRace, &BetScore::coins, 75},
      {"a game that won nothing", &UserData::isWheelScene, &WheelScore::coins, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    SlotWorld world;
    world.Start();
    UserData& user = world.profile();
    user.inBonusGame = user.inExternalBonusGame = true;
    user.*c.flag = true;
    user.winDoubleBet = true;
    user.objCoinInfo->SetActive(false);
    c.holder(world.engine()) = c.won;
    const float before = user.coins;

    ReturnToTheSlot(world);
    EXPECT_EQ(AdsOf(world).interstitialRequests(), 1);
    EXPECT_EQ(user.interstitialBonusCounter, 0);
    EXPECT_EQ(user.coins, before + c.won);
    EXPECT_EQ(world.slot().totalPayout, c.won);
    EXPECT_FALSE(user.*c.flag);
    EXPECT_FALSE(user.inBonusGame);
    EXPECT_FALSE(user.inExternalBonusGame);
    EXPECT_FALSE(user.winDoubleBet);
    EXPECT_TRUE(world.Shown("CoinInfo"));
    EXPECT_TRUE(world.slot().displayWinningEffects);
    FinishCountUp(world);
    EXPECT_EQ(world.TextOf("TotalWin"), c.won == 0 ? "" : FormatNumber(c.won));
    EXPECT_EQ(c.holder(world.engine()), c.won);  // never cleared by the slot
  }
}

TEST(BonusReturn, AStartWithNoFlagCollectsNothing) {
  SlotWorld world;
  world.Start();
  WheelScore::coins(world.engine()) = 300;
  BetScore::coins(world.engine()) = 300;
  const float before = world.profile().coins;
  ReturnToTheSlot(world);
  EXPECT_EQ(world.profile().coins, before);
  EXPECT_EQ(AdsOf(world).interstitialRequests(), 0);
  EXPECT_FALSE(world.slot().displayWinningEffects);
}

TEST(BonusReturn, EveryThirdReturnFromTheCardGambleShowsAnInterstitialAfterWhichTheStartWaits) {
  SlotWorld world;
  world.Start();
  UserData& user = world.profile();
  std::vector<int> shown;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE(round);
    user.isDoubleWinScene = true;
    BetScore::coins(world.engine()) = 0;  // the stake was lost
    const int before = AdsOf(world).interstitialRequests();
    const float coins = user.coins;
    ReturnToTheSlot(world);
    shown.push_back(AdsOf(world).interstitialRequests() - before);
    EXPECT_EQ(user.coins, coins);
    EXPECT_FALSE(user.isDoubleWinScene);
    // After an interstitial the rest of the start-up comes 0.3 seconds later.
    EXPECT_EQ(world.slot().slotCamera == nullptr, shown.back() == 1);
    world.Seconds(0.35);
    EXPECT_NE(world.slot().slotCamera, nullptr);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0, 0, 1}));
}

TEST(BonusReturn, AWonCardGambleCountsItsHolderIntoTheBalance) {
  SlotWorld world;
  world.Start();
  UserData& user = world.profile();
  user.isDoubleWinScene = true;
  user.winDoubleBet = true;
  BetScore::coins(world.engine()) = 80;
  const float before = user.coins;
  ReturnToTheSlot(world);
  EXPECT_EQ(user.coins, before + 80);
  EXPECT_LT(user.fluxCoins, user.coins);  // counting up
  EXPECT_EQ(world.slot().totalPayout, 80);
  EXPECT_TRUE(world.slot().displayWinningEffects);
  EXPECT_FALSE(user.winDoubleBet);
  EXPECT_EQ(user.interstitialCounter, 1);
}

}  // namespace
}  // namespace sv::test
