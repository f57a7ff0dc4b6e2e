// The tiers a win is presented in: the banner only above the big-win mark (more than 39 line
// bets), MEGA and EPIC by the total bet, and below the mark "nice" from three total bets.
#include "slot/win_tier.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(WinTier, TiersFollowTheMarkAndTheTotalBet) {
  struct Case {
    const char* name;
    float win, lineBet;
    int32_t lines;
    WinTier tier;
  };
  const Case cases[] = {
      {"nothing won", 0, 1, 9, WinTier::none},
      {"no stake", 10, 0, 9, WinTier::none},
      {"2 coins on 9 lines", 2, 1, 9, WinTier::small},
      {"just under three stakes", 26, 1, 9, WinTier::small},
      {"three stakes", 27, 1, 9, WinTier::nice},
      {"39 line bets is not yet the mark", 39, 1, 9, WinTier::nice},
      {"40 line bets on 9 lines: BIG", 40, 1, 9, WinTier::big},
      {"24.9 stakes", 224, 1, 9, WinTier::big},
      {"25 stakes: MEGA", 225, 1, 9, WinTier::mega},
      {"50 stakes: EPIC", 450, 1, 9, WinTier::epic},
      {"one line: 30 stakes are below the mark", 30, 1, 1, WinTier::nice},
      {"one line: 40 stakes are MEGA", 40, 1, 1, WinTier::mega},
      {"one line: 50 coins are EPIC", 50, 1, 1, WinTier::epic},
      {"the bet scales with the win", 150, 3, 9, WinTier::big},
      {"three coins a line: 675 is MEGA", 675, 3, 9, WinTier::mega},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WinTierName(TierOfWin(c.win, c.lineBet, c.lines)), WinTierName(c.tier)) << c.name;
}

TEST(WinTier, MarksComeFromTheirOwnSetting) {
  const WinTierMarks marks{.nice = 2, .mega = 10, .epic = 20};
  EXPECT_EQ(TierOfWin(18, 1, 9, marks), WinTier::nice);
  EXPECT_EQ(TierOfWin(90, 1, 9, marks), WinTier::mega);
  EXPECT_EQ(TierOfWin(180, 1, 9, marks), WinTier::epic);
  EXPECT_TRUE(HasBanner(WinTier::big));
  EXPECT_FALSE(HasBanner(WinTier::nice));
}

}  // namespace
}  // namespace sv
