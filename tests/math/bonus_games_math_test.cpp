// The bonus games' figures that follow from their rules: the wheel's visit, the card gamble's
// value per guess and the coins that come without a bet.
#include <gtest/gtest.h>

#include "math/free_coins_math.h"
#include "math/gamble_math.h"
#include "math/machine_loader.h"
#include "math/wheel_math.h"
#include "minigames/wheel/spin_wheel_setup.h"

namespace sv {
namespace {

SpinWheelSetup Wheel(std::vector<std::pair<int32_t, RewardType>> slices, bool freeTurn, bool paidTurn, int32_t cost) {
  SpinWheelSetup setup;
  setup.rewarItem.clear();
  for (const auto& [quantity, type] : slices) setup.rewarItem.push_back({{}, quantity, type});
  setup.freeTurn = freeTurn;
  setup.paidTurn = paidTurn;
  setup.spinTurnCost = cost;
  return setup;
}

TEST(WheelMathTest, AVisitIsWorthTheTurnItsTurnTypeGives) {
  const auto coin = RewardType::Coin, shield = RewardType::Shield;
  // Two coin slices of 100 and 300, two that pay nothing; a paid turn costs 50.
  const std::vector<std::pair<int32_t, RewardType>> slices = {{100, coin}, {7, shield}, {300, coin}, {1, RewardType::Time}};
  struct Case {
    bool freeTurn, paidTurn;
    TurnType type;
    double visit;
  };
  const Case cases[] = {
      {true, false, TurnType::FreeOnly, 100},   // (100 + 300) / 4; the shield's 7 is not coins
      {false, false, TurnType::FreeOnly, 100},
      {false, true, TurnType::PaidOnly, 100},   // the price comes off the wheel's own counter
      {true, true, TurnType::Both, 100},        // a free turn comes only after 30 minutes
  };
  for (const Case& c : cases) {
    const WheelFigures f = ComputeWheel(Wheel(slices, c.freeTurn, c.paidTurn, 50));
    EXPECT_EQ(f.turnType, c.type);
    EXPECT_DOUBLE_EQ(f.visit, c.visit) << c.freeTurn << c.paidTurn;
    EXPECT_DOUBLE_EQ(f.freeTurn, 100);
    EXPECT_DOUBLE_EQ(f.paidTurn, 100);
    EXPECT_DOUBLE_EQ(f.paidUntilCoins, 200);
    EXPECT_EQ(f.coinSlices, 2);
  }
  const WheelFigures none = ComputeWheel(Wheel({{5, shield}, {5, shield}}, false, true, 300));
  EXPECT_DOUBLE_EQ(none.paidTurn, 0) << "the holder never takes a turn's price";
  EXPECT_DOUBLE_EQ(none.paidUntilCoins, 0) << "no turn ever lands on coins";
}

TEST(WheelMathTest, TheGamesWheelFromItsData) {
  const WheelLoad load = LoadWheel(DefaultDataDir());
  ASSERT_TRUE(load.figures) << load.error;
  EXPECT_EQ(load.figures->slices, 16);
  EXPECT_EQ(load.figures->turnType, TurnType::Both);
  EXPECT_DOUBLE_EQ(load.figures->visit, load.figures->paidTurn);
  const WheelLoad missing = LoadWheel(std::filesystem::temp_directory_path() / "starvault-no-such-data");
  EXPECT_FALSE(missing.figures);
  EXPECT_NE(missing.error.find("FortuneWheelSetup.json"), std::string::npos);
}

TEST(GambleMathTest, AGuessIsWorthTheStakeUnlessTheCardsAreCounted) {
  const std::vector<GambleGuessValue> v = ComputeGambleValues(5);
  ASSERT_EQ(v.size(), 5u);
  for (const GambleGuessValue& g : v) EXPECT_DOUBLE_EQ(g.blind, 1);
  // Colours: 26/26, then 25 red against 26 black, then even again, ...
  const double colour[] = {1, 2 * 26.0 / 51, 1, 2 * 25.0 / 49, 1};
  // Suits: 13 each, then three suits of 13 among 51 cards, 13 of 50, 13 of 49, then 12 of 48.
  const double suit[] = {1, 4 * 13.0 / 51, 4 * 13.0 / 50, 4 * 13.0 / 49, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].guess, static_cast<int>(i + 1));
    EXPECT_DOUBLE_EQ(v[i].colourCounting, colour[i]) << "guess " << i + 1;
    EXPECT_DOUBLE_EQ(v[i].suitCounting, suit[i]) << "guess " << i + 1;
  }
}

TEST(FreeCoinsMathTest, TheFreeBonusEveryThreeHoursAndTheGiftMakingUpTheLoss) {
  struct Case {
    double bonusCoins, gameReturn, totalBet, spinsPerHour;
    double freeBonusPerHour, giftPerHour;
  };
  const Case cases[] = {
      {900, 0.9, 10, 1200, 300, 900},    // loses 1200 an hour, the free bonus gives 300 of it back
      {900, 1.5, 10, 1200, 300, 0},      // the game returns more than the stake: no gifts needed
      {9000, 0.99, 1, 1200, 3000, 0},    // the free bonus more than covers the loss
  };
  for (const Case& c : cases) {
    const FreeCoinFigures f = ComputeFreeCoins(c.bonusCoins, c.gameReturn, c.totalBet, c.spinsPerHour);
    EXPECT_DOUBLE_EQ(f.freeBonusGamesPerHour, 1.0 / 3);
    EXPECT_NEAR(f.freeBonusCoinsPerHour, c.freeBonusPerHour, 1e-9);
    EXPECT_NEAR(f.giftCoinsPerHour, c.giftPerHour, 1e-9);
    EXPECT_NEAR(f.giftsPerHour, c.giftPerHour / 500, 1e-12);
  }
}

}  // namespace
}  // namespace sv
