// The bet buttons cycle the bet per line at both ends with the paytable following; the total bet
// is the bet per line times the active lines, and a spin costs exactly that.
#include <algorithm>

#include "button_helpers.h"
#include "profile/pref_keys.h"
#include "slot/paytable.h"

namespace sv::test {
namespace {

// GetTotalBet returns the bet per line, not the stake of the whole spin: it is 1 here while nine
// lines are active. The TotalBet display carries the product, for example 9 * 3 = 27.
TEST(SlotBets, TheBetButtonsCycleTheBetPerLineAtBothEndsAndThePaytableFollows) {
  struct Case {
    const char* button;
    std::vector<float> perLine;  // after each press, starting from 1 coin per line
  };
  for (const Case& c : {Case{"IncreaseBet", {2, 3, 1}}, Case{"DecreaseBet", {3, 2, 1}}}) {
    SCOPED_TRACE(c.button);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    // The expected sequences are written for a table of three bets, so a table of another size
    // ends the test here.
    ASSERT_EQ(slot.maxBet, 3);
    EXPECT_EQ(slot.GetTotalBet(), 1);
    for (float expected : c.perLine) {
      world.Press(c.button);
      EXPECT_EQ(slot.GetTotalBet(), expected);
      EXPECT_EQ(world.TextOf("BetAmount"), FormatNumber(expected));
      EXPECT_EQ(world.TextOf("TotalBet"), FormatNumber(9 * expected));
      // The paytable rows scale with the bet per line alone: the first pays 3000 per coin and the
      // eighteenth 2, whatever the number of lines.
      EXPECT_EQ(world.TextOf("Line1"), FormatNumber(3000 * expected));
      EXPECT_EQ(world.TextOf("Line18"), FormatNumber(2 * expected));
    }
  }
}

TEST(SlotBets, AtTwoCoinsPerLineTheFirstRowShowsSixThousand) {
  SlotWorld world;
  world.Start();
  world.Press("IncreaseBet");
  EXPECT_EQ(world.TextOf("Line1"), "6000");
  // The paytable's totalBet also holds the coins per line, so it is 2 here and not 18.
  EXPECT_EQ(world.engine().Find("SlotCamera")->GetComponent<Paytable>()->totalBet, 2);
}

TEST(SlotBets, BetsCannotChangeWhileTheReelsRunOrABonusGameRuns) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // The spin is started directly, and each press then runs two frames while the reels are still
  // turning.
  world.StartSpin(9);
  world.Press("IncreaseBet");
  world.Press("DecreaseBet");
  EXPECT_EQ(world.profile().currentBet, 0);
  world.FinishSpin();
  // Set only after the spin has ended, so that the bonus game alone is the reason for refusal. The
  // methods are called directly, which shows that they refuse by themselves.
  world.profile().inBonusGame = true;
  slot.IncreaseBet();
  slot.DecreaseBet();
  slot.MaxBet();
  EXPECT_EQ(world.profile().currentBet, 0);
  EXPECT_FALSE(slot.spinning);
}

// currentBet is an index into the bet table, not an amount: index 2 means 3 coins per line, and 5
// lines * 3 coins = 15.
TEST(SlotBets, FiveLinesAtBetIndexTwoShowAndCostFifteen) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (int i = 0; i < 4; ++i) world.Press("DecreaseLines");
  world.Press("DecreaseBet");  // 1 -> 3 coins per line
  EXPECT_EQ(slot.lineCount, 5);
  EXPECT_EQ(world.profile().currentBet, 2);
  EXPECT_EQ(world.TextOf("TotalBet"), "15");
  // A face without a win keeps the balance change equal to the price of the spin.
  world.ForceFace(kNothingWins);
  world.Press("Spin");
  world.FinishSpin();
  EXPECT_EQ(world.profile().coins, 500 - 15);
  EXPECT_EQ(world.TextOf("TotalWin"), "");
}

TEST(SlotBets, AReloadedMachineShowsTheBetItWasLeftAt) {
  SlotWorld world;
  world.Start();
  world.Press("IncreaseBet");
  world.Press("IncreaseBet");
  // Loading again replaces the slot, while the bet index lives in the persistent profile. Index 2
  // gives 3 coins per line and 3 * 3000 = 9000 in the first row.
  world.Load();
  world.Frames(1);
  EXPECT_EQ(world.profile().currentBet, 2);
  EXPECT_EQ(world.TextOf("BetAmount"), "3");
  EXPECT_EQ(world.TextOf("Line1"), "9000");
}

TEST(SlotBets, AStoredBetIndexOutsideTheTableStartsAtTheLowestBet) {
  struct Case {
    float stored;
    float used;
    bool logged;
  };
  // Valid indices run from 0 to 2, so 2 is the last one kept and 3 the first one replaced.
  // Replacement goes to 0 and not to the nearest valid index, as 999 shows too.
  for (const Case& c : {Case{2, 2, false}, Case{3, 0, true}, Case{999, 0, true}}) {
    SCOPED_TRACE(c.stored);
    SlotWorld world;
    // The stored bet has to be in place before Start, because the profile is made while the scene
    // loads.
    world.engine().prefs().SetFloat(kCurrentBet, c.stored);
    RidodEzora& slot = world.Start();
    EXPECT_EQ(world.profile().currentBet, c.used);
    // The default bets are 1, 2 and 3, so the amount is the index plus one.
    EXPECT_EQ(slot.GetTotalBet(), c.used + 1);
    const auto lines = world.log().History();
    const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      // Only the text around the stored value is matched, so the test does not depend on how that
      // number is printed.
      return line.starts_with("Stored bet index ") && line.ends_with(" is outside the bet table of 3; using 0");
    });
    EXPECT_EQ(logged, c.logged);
  }
}

}  // namespace
}  // namespace sv::test
