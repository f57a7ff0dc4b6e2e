// The numeric displays: each shows the value named by its function type, coin figures as whole
// decimal numbers (halves away from zero, never an exponent), and the total win only once
// something was won.
#include "button_helpers.h"

namespace sv::test {
namespace {

TEST(SlotDisplays, EachDisplayShowsTheValueOfItsFunctionType) {
  using Type = DisplayInfo::FunctionType;
  struct Case {
    Type type;
    float won;
    std::string shown;
  };
  // 7 lines at 2.5 coins per line.
  for (const Case& c : {Case{Type::LineCount, 12.5f, "7"}, Case{Type::BetAmount, 12.5f, "3"},
                        Case{Type::TotalBet, 12.5f, "18"}, Case{Type::TotalWin, 12.5f, "13"},
                        Case{Type::TotalWin, 100000, "100000"}, Case{Type::TotalWin, 2500000, "2500000"}}) {
    SCOPED_TRACE(c.shown);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.betAmounts = {1, 2.5f, 3};
    world.profile().currentBet = 1;
    slot.lineCount = 7;
    slot.totalPayout = c.won;
    slot.displayInfo[0].functionType = c.type;  // the object "LineCount" now shows this value
    slot.UpdateText();
    EXPECT_EQ(world.TextOf("LineCount"), c.shown);
  }
}

TEST(SlotDisplays, TheTotalWinIsEmptyUntilSomethingIsWon) {
  SlotWorld world;
  world.Start();
  EXPECT_EQ(world.TextOf("TotalWin"), "");
  world.SpinFace(kNothingWins, {0, 0, 0}, 9);
  EXPECT_EQ(world.TextOf("TotalWin"), "");
  world.SpinFace(kBellsInTheMiddle, {0, 0, 0}, 9);
  world.Seconds(1.5);  // 40 line bets is a big win: the display counts up with its banner
  EXPECT_EQ(world.TextOf("TotalWin"), "40");
  world.StartSpin(9);
  EXPECT_EQ(world.TextOf("TotalWin"), "");  // cleared as the next spin starts
}

}  // namespace
}  // namespace sv::test
