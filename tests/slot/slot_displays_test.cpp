// The numeric displays: each shows the value named by its function type, numbers in their
// shortest plain decimal form, and the total win only once something was won.
#include "button_helpers.h"

namespace sv::test {
namespace {

TEST(SlotDisplays, EachDisplayShowsTheValueOfItsFunctionType) {
  using Type = DisplayInfo::FunctionType;
  struct Case {
    Type type;
    std::string shown;
  };
  // 7 lines at 2.5 coins per line, 12.5 coins won.
  for (const Case& c : {Case{Type::LineCount, "7"}, Case{Type::BetAmount, "2.5"}, Case{Type::TotalBet, "17.5"},
                        Case{Type::TotalWin, "12.5"}}) {
    SCOPED_TRACE(c.shown);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.betAmounts = {1, 2.5f, 3};
    world.profile().currentBet = 1;
    slot.lineCount = 7;
    slot.totalPayout = 12.5f;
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
  EXPECT_EQ(world.TextOf("TotalWin"), "40");
  world.StartSpin(9);
  EXPECT_EQ(world.TextOf("TotalWin"), "");  // cleared as the next spin starts
}

}  // namespace
}  // namespace sv::test
