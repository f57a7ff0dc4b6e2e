// Pointer presses through the slot camera: the dispatch of every function type, pressed and
// released pictures, the click sound, touches, presses over no button, and entries without an
// object.
#include <functional>

#include "button_helpers.h"
#include "flow/scene_load_button.h"
#include "flow/settings_panel.h"
#include "slot/button_click.h"

namespace sv::test {
namespace {

// Drives the slot's buttons by pointer and touch in a headless scene and reads back what changed
// in the slot, the profile, the shown texts, the button pictures, the sound counts and the log.
// Press queues the pointer down and up together and runs two frames, while PressDown and
// ReleasePointer split the two halves so that a held button's picture can be read. Where a test
// checks the balance after a spin, the face is forced first, so that the price is the only change.
// Tests build their own SlotWorld, so nothing set in one reaches another.
TEST(SlotButtons, TheSpinButtonSpinsAtTheTotalBetAndShowsItsPressedPicture) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().currentBet = 1;  // 2 coins per line
  world.ForceFace({1, 2, 3, 1, 2, 3, 10, 10, 10});
  PressDown(world, "Spin");
  EXPECT_TRUE(slot.spinning);
  EXPECT_TRUE(slot.mouseButtonDown);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_down");
  ReleasePointer(world);
  EXPECT_FALSE(slot.mouseButtonDown);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_up");
  world.FinishSpin();
  EXPECT_EQ(world.profile().coins, 500 - 18);
  EXPECT_EQ(world.TextOf("BetAmount"), "2");
  EXPECT_EQ(world.TextOf("TotalBet"), "18");
}

// MaxBet has to raise both settings itself, so the slot starts from three lines and the lowest
// bet. Bet index 2 stands for 3 coins per line, and 3 x 9 lines = 27, which leaves 473 of the 500
// coins.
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
  // The first press left the bet index at 2, so it is back at 0 before this spin; otherwise a
  // press that got through would leave the same value and go unseen. Press runs only two frames,
  // so the reels are still turning when MaxBet arrives.
  world.StartSpin(9);
  world.Press("MaxBet");
  EXPECT_EQ(world.profile().currentBet, 0);
}

// A spin the balance cannot pay is refused; MaxBet's new bet still shows, and with 10 coins or
// more (no gift popup) a hint tells the player why nothing happened.
TEST(SlotButtons, ASpinRefusedForAShortBalanceShowsTheNewBetAndAHint) {
  struct Case {
    float coins;
    bool hint;
    bool giftPopup;
  };
  // The full bet costs 27, so 26 is the nearest whole balance that must be refused. With 5 coins,
  // below the limit of ten, the popup takes the place of the hint.
  for (const Case& c : {Case{20, true, false}, Case{26, true, false}, Case{5, false, true}}) {
    SCOPED_TRACE(c.coins);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.profile().coins = c.coins;
    world.Press("MaxBet");
    EXPECT_FALSE(slot.spinning);
    EXPECT_EQ(world.profile().coins, c.coins);
    EXPECT_EQ(world.TextOf("BetAmount"), "3");
    EXPECT_EQ(world.TextOf("TotalBet"), "27");
    EXPECT_EQ(world.TextOf("LineCount"), "9");
    EXPECT_EQ(slot.shortBalanceHint > 0, c.hint);
    EXPECT_EQ(slot.isOutOfMoney, c.giftPopup);
    // The hint wears off without any further press: above 0 right after the refusal, it must be 0
    // again within three seconds.
    world.Seconds(3);
    EXPECT_EQ(slot.shortBalanceHint, 0);
  }
}

TEST(SlotButtons, AnAffordableSpinShowsNoShortBalanceHint) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // The starting 500 coins cover the full bet of 27, so this is the accepted counterpart of the
  // refused MaxBet presses.
  world.ForceFace(kNothingWins);
  world.Press("MaxBet");
  EXPECT_TRUE(slot.spinning);
  EXPECT_EQ(slot.shortBalanceHint, 0);
}

TEST(SlotButtons, SettingsOnlyShowsItsPressedPictureAndLobbyOpensTheLobbyAtRest) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.engine().Find("Settings")->GetComponent<SettingsPanel>()->enabled = false;  // its panel would cover the slot
  PressDown(world, "Settings");
  EXPECT_NE(world.SpriteOf("Settings").find("_down"), std::string::npos);
  ReleasePointer(world);
  EXPECT_NE(world.SpriteOf("Settings").find("_up"), std::string::npos);
  // None of the other buttons' effects may show. The bonus counter also rises with refused spin
  // requests, so 0 means that no spin was even asked for.
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(slot.lineCount, 9);
  EXPECT_EQ(world.profile().currentBet, 0);
  EXPECT_FALSE(slot.isBoost);
  EXPECT_EQ(world.profile().counterBonus, 0);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  PressDown(world, "Lobby");
  world.Frames(1);
  EXPECT_EQ(world.engine().sceneName(), "Lobby");
}

// Each function type runs the slot operation named after it.
TEST(SlotButtons, EachButtonRunsTheOperationOfItsFunctionType) {
  struct Case {
    const char* button;
    // Called before and after the press: it must be false in the prepared slot and true once the
    // button has worked.
    std::function<bool(SlotWorld&)> done;
  };
  // The slot starts with 9 lines and bet index 0, so two rows check the wrap-around: IncreaseLines
  // goes from 9 to 1 and DecreaseBet from 0 to 2. Spin and MaxBet both start the reels; the bet
  // index, 0 or 2, tells them apart.
  const Case cases[] = {
      {"Spin", [](SlotWorld& w) { return w.slot().spinning && w.profile().currentBet == 0; }},
      {"DecreaseLines", [](SlotWorld& w) { return w.slot().lineCount == 8; }},
      {"IncreaseLines", [](SlotWorld& w) { return w.slot().lineCount == 1; }},
      {"DecreaseBet", [](SlotWorld& w) { return w.profile().currentBet == 2; }},
      {"IncreaseBet", [](SlotWorld& w) { return w.profile().currentBet == 1; }},
      {"MaxBet", [](SlotWorld& w) { return w.slot().spinning && w.profile().currentBet == 2; }},
      {"PayTable", [](SlotWorld& w) { return w.engine().sceneName() == "LeaderBoardSampleScene"; }},
      {"Boost", [](SlotWorld& w) { return w.slot().isBoost; }},
      {"CollectBonus", [](SlotWorld& w) { return !w.profile().freeBonusActive && w.slot().tempBonusState == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new world for each button keeps the starting values that the conditions count from.
    SlotWorld world;
    world.Start();
    AddStandInScene(world, "LeaderBoardSampleScene");
    // Collecting is judged by this flag turning false, so it has to be true first.
    world.profile().freeBonusActive = true;
    world.engine().FindIncludingHidden("CollectBonus")->SetActive(true);
    world.Frames(1);
    // Without this check a condition that held from the start would pass although the press did
    // nothing.
    ASSERT_FALSE(c.done(world));
    world.Press(c.button);
    EXPECT_TRUE(c.done(world));
  }
}

TEST(SlotButtons, APressWhileFreeSpinsRemainOnlyShowsTheSpinButtonPressed) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().scattersLeft = 2;
  slot.scatterTimer = 5;  // the next free spin is still a while away
  PressDown(world, "Spin");
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_down");
  EXPECT_FALSE(slot.spinning);
  // Tells an ignored press from a refused spin, which would have raised this to 1.
  EXPECT_EQ(world.profile().counterBonus, 0);
  EXPECT_EQ(world.profile().coins, 500);
  ReleasePointer(world);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_up");
}

TEST(SlotButtons, EveryButtonClicksWhenPressed) {
  SlotWorld world;
  world.Start();
  world.engine().FindIncludingHidden("CollectBonus")->SetActive(true);
  world.engine().Find("Settings")->GetComponent<SettingsPanel>()->enabled = false;  // its panel would cover the slot
  for (const char* name : {"Spin", "DecreaseLines", "IncreaseLines", "DecreaseBet", "IncreaseBet", "PayTable",
                           "MaxBet", "Boost", "CollectBonus", "Settings", "Pays", "Lobby"}) {  // the lobby opens last
    SCOPED_TRACE(name);
    // Plays add up over the life of the world, so the count is taken afresh for each button, and
    // exactly one more rules out a double click. Spin comes first in the list, so MaxBet is
    // pressed while the reels run and has to click even though it is refused.
    const int before = world.PlayCount("button_click");
    world.Press(name);
    EXPECT_EQ(world.PlayCount("button_click"), before + 1);
  }
}

TEST(SlotButtons, AFirstTouchPressesLikeThePointerAndThreeFingersReleaseTheButtons) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // With touches not handed on as pointer events, the slot's own touch handling has to do the
  // pressing.
  world.engine().input().touchesAsPointer = false;
  Camera* camera = world.engine().Find("SlotCamera")->GetComponent<Camera>();
  const Vec3 at = camera->WorldToScreenPoint(world.engine().Find("IncreaseBet")->position());
  const Vec2 point{at.x, at.y};
  world.engine().input().SetTouches({Touch{0, point, TouchPhase::Began}});
  world.Frames(1);
  EXPECT_TRUE(slot.touching);
  EXPECT_EQ(world.profile().currentBet, 1);
  EXPECT_EQ(world.SpriteOf("IncreaseBet"), "btn_bet_plus_down");
  // A finger held down presses once.
  world.engine().input().SetTouches({Touch{0, point, TouchPhase::Stationary}});
  world.Frames(2);
  // A repeated press would have moved the bet index on to 2.
  EXPECT_EQ(world.profile().currentBet, 1);
  // All three fingers are on the button, so it is their number, not a finger leaving it, that
  // releases the picture.
  world.engine().input().SetTouches(
      {Touch{0, point, TouchPhase::Stationary}, Touch{1, point, TouchPhase::Began}, Touch{2, point, TouchPhase::Began}});
  world.Frames(1);
  EXPECT_FALSE(slot.touching);
  EXPECT_EQ(world.SpriteOf("IncreaseBet"), "btn_bet_plus_up");
}

TEST(SlotButtons, APressOverTheSlotMachinesOwnObjectIsOnlyLogged) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.engine().Find("PaytableBack")->SetActive(false);
  // Nothing but the slot machine's own backdrop lies behind the reel window.
  PressDown(world, "ReelWindow");
  EXPECT_TRUE(world.Logged("MouseDown"));
  // The release message must be absent while the pointer is held, or finding it later would prove
  // nothing about the release.
  EXPECT_FALSE(world.Logged("Drag ended!"));
  ReleasePointer(world);
  EXPECT_TRUE(world.Logged("Drag ended!"));
  EXPECT_FALSE(slot.spinning);
}

TEST(SlotButtons, APressOutsideEveryButtonDoesNothing) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.engine().input().QueuePointerDown({240, 300});  // the reel window
  world.Frames(1);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(world.SpriteOf("Spin"), "btn_spin_up");
}

// Every button of the screen can be reached whatever else shows: a press on its centre lands on
// it, the collect-bonus button (shown while the free bonus waits) and PAYS included.
TEST(SlotButtons, APressOnTheCentreOfEveryButtonReachesThatButton) {
  SlotWorld world;
  world.Start();
  // The loop passes over inactive objects, so this button would go untested if it stayed hidden.
  world.engine().FindIncludingHidden("CollectBonus")->SetActive(true);
  Camera* camera = world.engine().Find("SlotCamera")->GetComponent<Camera>();
  int buttons = 0;
  for (GameObject* o : world.engine().Objects()) {
    if (o->parent() || !o->ActiveInHierarchy() || !o->GetComponent<ButtonClick>()) continue;  // panels' own buttons
    ++buttons;
    const Vec3 screen = camera->WorldToScreenPoint(o->position());
    // Projects the centre to the screen and casts back through the same camera, as a press on that
    // point would.
    const auto hit = world.engine().Raycast(camera->ScreenPointToRay({screen.x, screen.y}), 100);
    // Stops the test here on a miss, because the next check reads the hit.
    ASSERT_TRUE(hit) << o->name();
    EXPECT_EQ(hit->object, o) << o->name() << " is covered by " << hit->object->name();
  }
  // If the filter let nothing through, the loop would pass without testing anything; this floor
  // prevents that.
  EXPECT_GE(buttons, 11);
}

TEST(SlotButtons, AnEntryWithoutAnObjectIsSkipped) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.buttonInfo[3].sprite = nullptr;
  // The three calls and the press below must all get past the entry without an object.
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
