/*
 * Checks the plain functions behind the wheel's buttons and labels with values alone, without a
 * scene. Two switches decide the turn type, and the type decides which controls are shown. Cost
 * and coin texts are compared as exact strings, spaces included.
 */
#include "minigames/wheel/turn_rules.h"

#include <gtest/gtest.h>

#include "minigames/wheel/coin_change_texts.h"

namespace sv {
namespace {

TEST(TurnRules, TheTurnTypeFollowsThePaidSwitchFirst) {
  struct Case {
    bool freeTurn, paidTurn;
    TurnType type;
  };
  // The free switch matters only when paid turns are on. With both off the result is still
  // FreeOnly, not a type without turns.
  for (Case c : {Case{false, false, TurnType::FreeOnly}, Case{true, false, TurnType::FreeOnly},
                 Case{false, true, TurnType::PaidOnly}, Case{true, true, TurnType::Both}}) {
    SCOPED_TRACE(testing::Message() << "free " << c.freeTurn << " paid " << c.paidTurn);
    EXPECT_EQ(DecideTurnType(c.freeTurn, c.paidTurn), c.type);
  }
}

TEST(TurnRules, EachTurnTypeShowsItsButtonsCountdownAndCostLabel) {
  struct Case {
    TurnType type;
    TurnLayout layout;  // paid button, free button, countdown, cost text
  };
  for (Case c : {Case{TurnType::PaidOnly, {true, false, false, true}}, Case{TurnType::FreeOnly, {false, true, false, false}},
                 Case{TurnType::Both, {true, false, true, true}}}) {
    SCOPED_TRACE(EnumNames(c.type)[static_cast<size_t>(c.type)]);
    EXPECT_EQ(LayoutFor(c.type), c.layout);
  }
}

TEST(TurnRules, TheCostLabelIsTheNegatedCostAndExactlyTheCostPaysForATurn) {
  EXPECT_EQ(CostText(300), "-300");
  // Zero gets no minus sign, and the largest int32 value still has a negative that fits.
  EXPECT_EQ(CostText(0), "0");
  EXPECT_EQ(CostText(2147483647), "-2147483647");
  EXPECT_TRUE(CanPayTurn(300, 300));
  EXPECT_TRUE(CanPayTurn(3000, 300));
  EXPECT_FALSE(CanPayTurn(299, 300));
  EXPECT_TRUE(CanPayTurn(0, 0));
}

TEST(CoinChangeTexts, GainsCarryAPlusSignAndAllShowTheAmountAfterASpace) {
  struct Case {
    int32_t change;
    const char* animated;
    const char* collect;
  };
  // Only gains get a plus sign; zero and losses start with a space, and a loss keeps the minus
  // sign of its number.
  for (Case c : {Case{500, "+ 500", " 500 COINS"}, Case{-300, " -300", " -300 COINS"}, Case{0, " 0", " 0 COINS"},
                 Case{1, "+ 1", " 1 COINS"}}) {
    SCOPED_TRACE(c.change);
    EXPECT_EQ(AnimatedCostText(c.change), c.animated);
    EXPECT_EQ(CollectText(c.change), c.collect);
  }
}

}  // namespace
}  // namespace sv
