// The wheel's turns and coins: the turn types, paid and free turns, the holder handed to the slot,
// the free-turn countdown and what is stored when.
#include "minigames/wheel/ui_manager.h"

#include <gtest/gtest.h>

#include "minigames/wheel/coin_change_texts.h"
#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/time_stamp_text.h"
#include "wheel_world.h"

namespace sv {
namespace {

using test::WheelWorld;

// Call this only after Start: neither the object nor its component is checked for null here.
SpinTurnTimer& FindSpinTurnTimer(WheelWorld& world) {
  return *world.Object("Countdown")->GetComponent<SpinTurnTimer>();
}

// A counter stored under the right key but as another type counts as missing, not as something to
// convert: 55.5 gives 3000, not 55.
TEST(UIManager, AFirstRunStartsWithThreeThousandCoinsAndAStoredCounterIsRead) {
  struct Case {
    const char* what;
    std::function<void(PrefStore&)> plant;
    int32_t coins;
  };
  const std::vector<Case> cases = {
      {"nothing stored", [](PrefStore&) {}, 3000},
      {"a stored counter", [](PrefStore& p) { p.SetInt("COINS_COUNT", 1234); }, 1234},
      {"a counter stored as text", [](PrefStore& p) { p.SetString("COINS_COUNT", "lots"); }, 3000},
      {"a counter stored as a float", [](PrefStore& p) { p.SetFloat("COINS_COUNT", 55.5f); }, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WheelWorld world;
    // Planted before Start, so the value is already there when the scene first reads the counter.
    c.plant(world.engine().prefs());
    world.Start();
    EXPECT_EQ(world.manager().Coins(), c.coins);
    EXPECT_EQ(world.TextOf("coinsText"), std::to_string(c.coins));
  }
}

// With both kinds of turn on, the free button stays hidden at first and the countdown stands in
// for it. With both off the wheel still works, as FreeOnly, exactly as if only free turns were on.
// The cost label is empty whenever no paid turn is offered.
TEST(UIManager, EachTurnTypeShowsItsButtonsCountdownAndCostLabel) {
  struct Case {
    bool freeTurn, paidTurn;
    TurnType type;
    bool paid, free, countdown;
    const char* cost;
  };
  for (Case c : {Case{true, true, TurnType::Both, true, false, true, "-300"},
                 Case{false, true, TurnType::PaidOnly, true, false, false, "-300"},
                 Case{true, false, TurnType::FreeOnly, false, true, false, ""},
                 Case{false, false, TurnType::FreeOnly, false, true, false, ""}}) {
    SCOPED_TRACE(testing::Message() << "free " << c.freeTurn << " paid " << c.paidTurn);
    WheelWorld world;
    // A copy is changed and put into use before Start, because the turn type has to be settled by
    // the time the first frame has run.
    SpinWheelSetup setup = world.setup();
    setup.freeTurn = c.freeTurn;
    setup.paidTurn = c.paidTurn;
    SpinWheelSetup::Use(world.engine(), setup);
    world.Start();
    EXPECT_EQ(world.manager().spinTurnType, c.type);
    EXPECT_EQ(world.Shown("spinBtnPaid"), c.paid);
    EXPECT_EQ(world.Shown("spinBtnFree"), c.free);
    EXPECT_EQ(world.Shown("Countdown"), c.countdown);
    EXPECT_EQ(world.TextOf("paidTurnCostText"), c.cost);
  }
}

// The price is 300 and the limit is inclusive: exactly 300 coins buy a turn and leave 0, while 299
// are refused and stay untouched.
TEST(UIManager, APaidTurnTakesItsCostFromTheWheelsCounterOnly) {
  struct Case {
    int32_t coins;
    bool turns;
    int32_t after;
  };
  for (Case c : {Case{3000, true, 2700}, Case{300, true, 0}, Case{299, false, 299}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.coins);
    WheelWorld world;
    world.Start();
    // SetCoins does not disable the button, even at 0 coins, so the press below still reaches the
    // click handler and the refusal is made there.
    world.manager().SetCoins(c.coins);
    world.Press("spinBtnPaid");
    EXPECT_EQ(world.wheel().spinning, c.turns);
    EXPECT_EQ(world.manager().Coins(), c.after);
    EXPECT_EQ(world.Interactable("spinBtnPaid"), !c.turns) << "a refused click leaves the button as it was";
    if (c.turns) {
      // A cost reads " -300" with a leading blank, whereas a prize reads "+ 500" with the blank
      // after the sign.
      EXPECT_EQ(world.TextOf("animTextCost"), " -300");
    }
    EXPECT_EQ(world.holder(), 0) << "the price never reaches the player's balance";
  }
}

TEST(UIManager, APrizeShowsItsTextsAndReplacesTheHolder) {
  WheelWorld world;
  world.Start();
  // The sign of the amount decides where it goes: a positive one is a prize and reaches both the
  // counter and the holder, a negative one is a cost and touches the counter alone.
  world.manager().ManipulateCoins(500);
  EXPECT_EQ(world.TextOf("animTextCost"), "+ 500");
  EXPECT_EQ(world.TextOf("collectText"), " 500 COINS");
  EXPECT_EQ(world.holder(), 500);
  EXPECT_TRUE(world.Shown("animTextCost"));
  world.manager().ManipulateCoins(150);
  EXPECT_EQ(world.holder(), 150) << "replaced, not added to";
  // The counter does add up, unlike the holder: 3000 + 500 + 150.
  EXPECT_EQ(world.manager().Coins(), 3650);
}

// What the player collects, turn by turn: `paid` turns cost 300 first, `slice` is the prize.
TEST(UIManager, TheHolderKeepsTheLastCoinPrizeAndNeverTheCostOfATurn) {
  struct Turn {
    bool paid;
    int32_t slice;
  };
  struct Case {
    const char* what;
    std::vector<Turn> turns;
    float holder;
    int32_t coins;
  };
  // Slice 0 pays 500, slice 3 pays 1000, slice 1 is a diamond.
  const std::vector<Case> cases = {
      {"no turn", {}, 0, 3000},
      {"a free turn winning coins", {{false, 0}}, 500, 3500},
      {"a free turn winning something else", {{false, 1}}, 0, 3000},
      {"a paid turn winning coins", {{true, 0}}, 500, 3200},
      {"a paid turn winning something else", {{true, 1}}, 0, 2700},
      {"coins, then nothing", {{true, 3}, {true, 1}}, 1000, 3400},
      {"coins, then coins", {{false, 3}, {true, 0}}, 500, 4200},
  };
  // Traced for "coins, then nothing": 3000 - 300 + 1000 - 300 leaves 3400 coins, and the holder
  // stays at 1000 because neither the second cost nor the diamond writes to it. For "coins, then
  // coins", 3000 + 1000 - 300 + 500 gives 4200, and the later 500 takes the place of the 1000.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WheelWorld world;
    world.Start();
    for (const Turn& turn : c.turns) {
      // No wheel is spun here. The cost, the chosen slice and the reward are applied by direct
      // calls, so the outcome does not hang on the random draw.
      if (turn.paid) world.manager().ManipulateCoins(-300);
      world.wheel().SetSelectedReward(turn.slice);
      world.wheel().RewardPlayer();
    }
    EXPECT_EQ(world.holder(), c.holder);
    EXPECT_EQ(world.manager().Coins(), c.coins);
    EXPECT_GE(world.holder(), 0);
  }
}

// The paid turn takes 400 down to 100, too little for another, and the prize of 500 lifts it to
// 600. RewardPlayer must therefore judge the button by the counter as it stands after the prize.
TEST(UIManager, APrizeThatMakesAnotherPaidTurnAffordableEnablesTheButton) {
  WheelWorld world;
  world.Start();
  world.manager().SetCoins(400);
  world.manager().OnClickPaidSpin();
  // Ends the turn by hand. Left running, it would go on to its own drawn slice and pay that out on
  // top of the one chosen below.
  world.wheel().StopAllSequences();
  world.wheel().spinning = false;
  world.wheel().SetSelectedReward(0);  // 500 coins
  world.wheel().RewardPlayer();
  EXPECT_EQ(world.manager().Coins(), 600);
  EXPECT_TRUE(world.Interactable("spinBtnPaid"));
  world.wheel().SetSelectedReward(1);  // a diamond: nothing comes in
  // Set below the price after the button was enabled, so a reward that brings no coins must also
  // be able to switch the button off again.
  world.manager().SetCoins(100);
  world.wheel().RewardPlayer();
  EXPECT_FALSE(world.Interactable("spinBtnPaid"));
}

TEST(UIManager, TheCountdownGrantsAFreeTurnEveryThirtyMinutesOfWallClockTime) {
  WheelWorld world;
  world.Start();
  // The headless clock starts on a whole second and moves 1/60 s after each frame.
  EXPECT_EQ(world.TextOf("timerText"), "Next Free Spin: 0:30:00");
  // The text drops fractions of a second: about 1799.5 s are left, shown as 0:29:59.
  world.MoveClock(0.5);
  world.Frames(1);
  EXPECT_EQ(world.TextOf("timerText"), "Next Free Spin: 0:29:59");
  // Two frames have added 2/60 s to the 0.5 and 1799.4, so about 1799.93 s have passed. The text
  // already reads zero, yet the turn is not due until the full 1800 s are over.
  world.MoveClock(1799.4);
  world.Frames(1);
  EXPECT_EQ(world.TextOf("timerText"), "Next Free Spin: 0:00:00");
  EXPECT_FALSE(world.Shown("spinBtnFree"));
  // This passes the limit: with one more frame's 1/60 s the total is about 1800.05 s.
  world.MoveClock(0.1);
  world.Frames(1);
  EXPECT_TRUE(world.Shown("spinBtnFree"));
  EXPECT_TRUE(world.Interactable("spinBtnFree"));
  EXPECT_FALSE(world.Shown("spinBtnPaid"));
  EXPECT_FALSE(world.Shown("Countdown"));

  world.Press("spinBtnFree");
  EXPECT_TRUE(world.wheel().spinning);
  EXPECT_FALSE(world.Shown("spinBtnFree"));
  EXPECT_EQ(world.manager().Coins(), 3000) << "a free turn costs nothing";
  world.FinishTurn();
  world.Frames(1);
  EXPECT_TRUE(world.Shown("Countdown"));
  EXPECT_TRUE(world.Shown("spinBtnPaid"));
  EXPECT_NE(world.TextOf("timerText"), "Next Free Spin: 0:00:00") << "counting from the free turn just granted";
  EXPECT_FALSE(world.Shown("spinBtnFree"));
}

// A stamp that is present but unreadable differs from no stamp at all: the latter starts a full
// thirty minutes, the former counts as run out. The last text has the right shape but names a day
// February does not have.
TEST(UIManager, AStoredStampThatDoesNotParseMakesAFreeTurnAvailableAtOnce) {
  for (const char* stored : {"garbage", "", "2026-02-30 10:00:00"}) {
    SCOPED_TRACE(stored);
    WheelWorld world;
    world.engine().prefs().SetString("TIMER_KEY", stored);
    world.Start();
    world.Frames(1);
    EXPECT_TRUE(world.Shown("spinBtnFree"));
    EXPECT_FALSE(world.Shown("Countdown"));
  }
}

TEST(UIManager, AStoredStampCountsFromWhenItWasStored) {
  WheelWorld world;
  // Taken from the engine's clock, not the machine's, since the countdown is measured against the
  // same clock. Ten of the thirty minutes are used up, and the first frame runs before the clock
  // moves, so exactly twenty remain.
  const DateTime now = LocalNow(world.engine().clock());
  world.engine().prefs().SetString("TIMER_KEY", FormatTimeStamp({now.ticks - 600 * kTicksPerSecond, DateKind::Local}));
  world.Start();
  EXPECT_EQ(world.TextOf("timerText"), "Next Free Spin: 0:20:00");
}

// A player who never pauses: the counter and the countdown carry from one visit to the next.
TEST(UIManager, TheCounterAndTheCountdownCarryOverToTheNextVisitWithoutAPause) {
  WheelWorld world;
  world.Start();
  world.manager().OnClickPaidSpin();
  world.FinishTurn();
  // Read after the turn has ended, so it includes any coins won as well as the cost.
  const int32_t coins = world.manager().Coins();
  PrefStore& prefs = world.engine().prefs();
  EXPECT_EQ(prefs.GetInt("COINS_COUNT", -1), coins) << "stored at the change";
  ASSERT_TRUE(ParseTimeStamp(prefs.GetString("TIMER_KEY")).has_value()) << "the first countdown is kept";
  world.Press("buttoncollect");
  ASSERT_EQ(world.engine().sceneName(), "Reelhaven");

  // These minutes pass while another scene is loaded, so only the stored stamp can account for
  // them.
  world.MoveClock(20 * 60);
  world.Start();
  EXPECT_EQ(world.manager().Coins(), coins);
  world.Frames(1);
  // Twenty minutes away plus the turn's own seconds have passed since the first visit began.
  const float remaining = FindSpinTurnTimer(world).remainingTime;
  EXPECT_GT(remaining, 9 * 60) << "counting on from the first visit";
  EXPECT_LT(remaining, 10 * 60);
  // Less than ten minutes were left, so this is certain to run the countdown out.
  world.MoveClock(10 * 60 + 1);
  world.Frames(1);
  EXPECT_TRUE(world.Shown("spinBtnFree"));
}

// A granted turn is the player's until taken: leaving first keeps it due; taking it restarts the count.
TEST(UIManager, AGrantedFreeTurnStaysDueUntilItIsTaken) {
  WheelWorld world;
  const DateTime now = LocalNow(world.engine().clock());
  // An hour old, twice the waiting time, so the turn is due on the first visit.
  world.engine().prefs().SetString("TIMER_KEY", FormatTimeStamp({now.ticks - 3600 * kTicksPerSecond, DateKind::Local}));
  world.Start();
  world.Frames(1);
  ASSERT_TRUE(world.Shown("spinBtnFree"));
  world.engine().LoadSceneNow("Reelhaven");
  world.app().Step();

  world.Start();
  world.Frames(1);
  ASSERT_TRUE(world.Shown("spinBtnFree")) << "the turn not taken is still waiting";
  world.Press("spinBtnFree");
  ASSERT_TRUE(world.wheel().spinning);
  world.FinishTurn();
  world.engine().LoadSceneNow("Reelhaven");
  world.app().Step();

  // If the hour-old stamp still counted, a free turn would be due again here. Counting from the
  // grant leaves 29 minutes less the seconds the turn took, hence the bounds below.
  world.MoveClock(60);
  world.Start();
  world.Frames(1);
  EXPECT_FALSE(world.Shown("spinBtnFree"));
  // The count restarted at the grant: a minute away and the turn's seconds have passed.
  const float remaining = FindSpinTurnTimer(world).remainingTime;
  EXPECT_GT(remaining, 28 * 60);
  EXPECT_LT(remaining, 29 * 60);
}

TEST(UIManager, PauseStoresTheCounterAndTheStamp) {
  WheelWorld world;
  world.Start();
  PrefStore& prefs = world.engine().prefs();
  // Both keys may already have been written during the visit. Deleting them proves that what is
  // found afterwards was stored by the pause.
  prefs.DeleteKey("COINS_COUNT");
  prefs.DeleteKey("TIMER_KEY");
  world.engine().Pause(true);
  EXPECT_EQ(prefs.GetInt("COINS_COUNT", -1), world.manager().Coins());
  EXPECT_TRUE(ParseTimeStamp(prefs.GetString("TIMER_KEY")).has_value()) << prefs.GetString("TIMER_KEY");
}

TEST(UIManager, TheCollectTextNamesWhatTheSliceGaveAndOnlyCoinsArePaid) {
  bool sawCoins = false, sawOther = false;
  // The slice is drawn at random from the seed, so fresh worlds are tried until both a coin slice
  // and another kind have come up, with forty as the limit.
  for (uint64_t seed = 1; seed <= 40 && !(sawCoins && sawOther); ++seed) {
    SCOPED_TRACE(seed);
    WheelWorld world(seed);
    world.Start();
    world.manager().OnClickPaidSpin();
    world.FinishTurn();
    const RewardItem& prize = world.setup().rewarItem.at(static_cast<size_t>(world.wheel().SelectedReward()));
    const bool coins = prize.rewardType == RewardType::Coin;
    (coins ? sawCoins : sawOther) = true;
    EXPECT_EQ(world.TextOf("collectText"), coins ? CollectText(prize.rewardQuantity)
                                                 : PrizeText(prize.rewardType, prize.rewardQuantity));
    // The turn was paid for, yet a prize other than coins leaves the holder at 0, not at -300.
    EXPECT_EQ(world.holder(), coins ? static_cast<float>(prize.rewardQuantity) : 0.0f);
  }
  EXPECT_TRUE(sawCoins && sawOther) << "forty seeds land on both kinds of slice";
}

// Each text starts with a blank, and a quantity of one takes the singular, as in " 1 SHIELD". The
// coin case reads the same as the collect text for coins.
TEST(PrizeText, NamesEachKindOfPrizeWithItsQuantity) {
  struct Case {
    RewardType type;
    int32_t quantity;
    const char* text;
  };
  for (const Case& c : {Case{RewardType::Diamond, 5, " 5 DIAMONDS"}, Case{RewardType::Time, 30, " 30 MINUTES"},
                        Case{RewardType::Magnet, 3, " 3 MAGNETS"}, Case{RewardType::Shield, 1, " 1 SHIELD"},
                        Case{RewardType::Coin, 500, " 500 COINS"}}) {
    EXPECT_EQ(PrizeText(c.type, c.quantity), c.text);
  }
}

// The free turn is granted while a paid one is still running. A click then must not use it up: the
// button stays visible and enabled, and the same call starts the turn once the wheel has stopped.
TEST(UIManager, AFreeClickDuringATurnIsIgnoredAndKeepsTheFreeTurn) {
  WheelWorld world;
  world.Start();
  world.manager().OnClickPaidSpin();
  world.manager().ActivateFreeSpin();
  world.manager().OnClickFreeSpin();
  EXPECT_TRUE(world.Shown("spinBtnFree"));
  EXPECT_TRUE(world.Interactable("spinBtnFree"));
  world.FinishTurn();
  world.manager().OnClickFreeSpin();
  EXPECT_TRUE(world.wheel().spinning);
  EXPECT_FALSE(world.Shown("spinBtnFree"));
}

TEST(UIManager, AFreeOnlyWheelGivesOneTurnPerVisit) {
  WheelWorld world;
  SpinWheelSetup setup = world.setup();
  // Switching paid turns off is enough, since the type becomes FreeOnly whatever freeTurn says.
  setup.paidTurn = false;
  SpinWheelSetup::Use(world.engine(), setup);
  world.Start();
  world.Press("spinBtnFree");
  world.FinishTurn();
  // The button is enabled again after the turn but stays hidden, and no countdown runs to bring it
  // back during this visit.
  EXPECT_TRUE(world.Interactable("spinBtnFree"));
  EXPECT_FALSE(world.Shown("spinBtnFree")) << "the click hid it";
  EXPECT_FALSE(world.Shown("Countdown"));
}

}  // namespace
}  // namespace sv
