// The paytable on "SlotCamera": its rows at each bet, Show, Hide and SetScore, and the panel
// that opens at start and on PAYS and gets out of the way of the reels.
#include "button_helpers.h"
#include "slot/paytable.h"

namespace sv::test {
namespace {

// Checks the paytable through a complete slot world: each test builds its own world, changes the
// profile or presses buttons, then reads the row texts and whether the panel shows. Tests that
// watch the first activation use Load and then run a frame themselves, while the others begin with
// Start. The stored bet is one less than the coins per line, so every expected row is a pay times
// the bet plus one.
Paytable& PaytableOf(SlotWorld& world) { return *world.engine().Find("SlotCamera")->GetComponent<Paytable>(); }

TEST(Paytable, TheRowsShowEachPayTimesTheBetPerLine) {
  const int32_t pays[] = {3000, 2000, 1500, 1000, 50, 40, 30, 25, 20, 20, 16, 12, 10, 8, 5, 4, 3, 2};
  for (float bet : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(bet);
    SlotWorld world;
    world.Load();
    world.profile().currentBet = bet;
    world.Frames(1);
    EXPECT_EQ(PaytableOf(world).totalBet, bet + 1);
    // The rows are named from Line1 while the array starts at 0, hence i - 1. With a stored bet of
    // 2, Line5 reads 50 * 3 = 150.
    for (int i = 1; i <= 18; ++i)
      EXPECT_EQ(world.TextOf("Line" + std::to_string(i)), FormatNumber(pays[i - 1] * (bet + 1))) << i;
  }
}

TEST(Paytable, ThePaysArriveAndThePanelOpensAtFirstActivation) {
  SlotWorld world;
  RidodEzora& slot = world.Load();
  Paytable& paytable = PaytableOf(world);
  EXPECT_EQ(slot.paytable.get(), &paytable);
  EXPECT_EQ(paytable.ridodEzora.get(), &slot);
  EXPECT_EQ(paytable.win, std::vector<int32_t>(18, 0));
  // Hidden by hand before the first frame, so the last check can pass only if that frame opens the
  // panel.
  world.engine().FindIncludingHidden("PaytableBack")->SetActive(false);
  world.Frames(1);
  EXPECT_EQ(paytable.win, std::vector<int32_t>(Paytable::kPays.begin(), Paytable::kPays.end()));
  EXPECT_TRUE(world.Shown("PaytableBack"));
}

TEST(Paytable, ShowRescalesTheRowsEvenWhileThePanelIsHidden) {
  SlotWorld world;
  world.Start();
  Paytable& paytable = PaytableOf(world);
  paytable.Hide();
  EXPECT_FALSE(world.Shown("PaytableBack"));
  world.profile().currentBet = 2;
  paytable.SetScore();
  EXPECT_EQ(world.TextOf("Line5"), "150");
  // The row still reads 150 from SetScore; it can become 50 * 2 = 100 only if Show rescales it
  // too.
  world.profile().currentBet = 1;
  paytable.Show();
  EXPECT_TRUE(world.Shown("PaytableBack"));
  EXPECT_EQ(world.TextOf("Line5"), "100");
}

TEST(Paytable, ATapClosesThePanelAndPaysOpensIt) {
  SlotWorld world;
  world.Start();
  world.Press("PaytableBack");
  EXPECT_FALSE(world.Shown("PaytableBack"));
  PressDown(world, "Pays");
  EXPECT_TRUE(world.Shown("PaytableBack"));
  EXPECT_EQ(world.SpriteOf("Pays"), "btn_pays_down");
  ReleasePointer(world);
  EXPECT_EQ(world.SpriteOf("Pays"), "btn_pays_up");
  world.Press("Pays");
  EXPECT_FALSE(world.Shown("PaytableBack"));
}

TEST(Paytable, ThePanelGivesWayToTheReelsAndToTheLines) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.Press("Spin");
  EXPECT_TRUE(slot.spinning);
  world.Frames(1);
  EXPECT_FALSE(world.Shown("PaytableBack"));
  world.Press("Pays");  // refused while the reels run
  EXPECT_FALSE(world.Shown("PaytableBack"));
  world.FinishSpin();
  world.Press("Pays");
  EXPECT_TRUE(world.Shown("PaytableBack"));
  world.Press("IncreaseLines");
  world.Frames(1);
  EXPECT_FALSE(world.Shown("PaytableBack"));
  EXPECT_TRUE(world.Shown("Payline1"));
  world.Press("Pays");
  world.profile().inBonusGame = true;
  world.Frames(1);
  EXPECT_FALSE(world.Shown("PaytableBack"));
}

}  // namespace
}  // namespace sv::test
