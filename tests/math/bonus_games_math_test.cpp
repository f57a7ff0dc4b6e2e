// The bonus games' figures that follow from their rules: the wheel's visit by player, how often
// the bonus-spin offer comes, the card gamble's value per guess and the coins that come without
// a bet.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "math/free_coins_math.h"
#include "math/gamble_math.h"
#include "math/machine_loader.h"
#include "math/offer_rate.h"
#include "math/wheel_math.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "platform/random.h"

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

TEST(WheelMathTest, AVisitIsWorthTheTurnsItsTurnTypeGives) {
  const auto coin = RewardType::Coin, shield = RewardType::Shield;
  // Two coin slices of 100 and 300, two that pay nothing; a paid turn costs 50.
  const std::vector<std::pair<int32_t, RewardType>> slices = {{100, coin}, {7, shield}, {300, coin}, {1, RewardType::Time}};
  struct Case {
    bool freeTurn, paidTurn;
    TurnType type;
    bool paidVisit;
  };
  const Case cases[] = {
      {true, false, TurnType::FreeOnly, false},
      {false, false, TurnType::FreeOnly, false},
      {false, true, TurnType::PaidOnly, true},  // turned from the wheel's counter
      {true, true, TurnType::Both, true},       // a free turn comes only after 30 minutes
  };
  for (const Case& c : cases) {
    const WheelFigures f = ComputeWheel(Wheel(slices, c.freeTurn, c.paidTurn, 50), 3000);
    EXPECT_EQ(f.turnType, c.type);
    EXPECT_EQ(f.paidVisit, c.paidVisit);
    EXPECT_DOUBLE_EQ(f.freeTurn, 100) << "(100 + 300) / 4; the shield's 7 is not coins";
    EXPECT_DOUBLE_EQ(f.paid.oneTurn, 100);
    EXPECT_DOUBLE_EQ(f.visit, c.paidVisit ? f.paid.bestStop : 100) << c.freeTurn << c.paidTurn;
    EXPECT_EQ(f.coinSlices, 2);
  }
  const WheelFigures none = ComputeWheel(Wheel({{5, shield}, {5, shield}}, false, true, 300), 3000);
  EXPECT_DOUBLE_EQ(none.paid.bestStop, 0) << "the holder never takes a turn's price";
  const WheelFigures broke = ComputeWheel(Wheel(slices, false, true, 500), 400);
  EXPECT_DOUBLE_EQ(broke.visit, 0) << "a counter below the price pays for no turn";
}

// The visit by a finite-horizon search over every sequence of slices, memoised on the state:
// after `turns` more turns at most the player must collect.
class VisitSearch {
 public:
  VisitSearch(const WheelVisitRules& rules, bool best) : rules_(rules), best_(best) {
    for (const WheelSlice& s : rules.slices)
      if (s.coin) largest_ = std::max(largest_, s.quantity);
  }
  double Value(int64_t counter, int32_t held, int turns) {
    if (turns == 0 || counter < rules_.turnCost || held == largest_) return held;
    const auto key = std::make_tuple(counter, held, turns);
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    double turn = 0;
    for (const WheelSlice& s : rules_.slices)
      turn += s.coin ? Value(counter - rules_.turnCost + s.quantity, s.quantity, turns - 1)
                     : Value(counter - rules_.turnCost, held, turns - 1);
    turn /= static_cast<double>(rules_.slices.size());
    const double v = best_ ? std::max<double>(held, turn) : turn;
    memo_[key] = v;
    return v;
  }

 private:
  const WheelVisitRules& rules_;
  bool best_;
  int32_t largest_ = 0;
  std::map<std::tuple<int64_t, int32_t, int>, double> memo_;
};

TEST(WheelVisitTest, ExactFiguresAgreeWithASearchOverEveryTurn) {
  const WheelSlice none{false, 0};
  auto coin = [](int32_t q) { return WheelSlice{true, q}; };
  struct Case {
    const char* name;
    WheelVisitRules rules;
    int horizon;  // turns after which the search collects; long enough to change nothing
  };
  const Case cases[] = {
      // The counter only falls: the search is exhaustive.
      {"prizes below the price", {{coin(100), coin(20), none}, 150, 450}, 20},
      {"a middle prize worth keeping", {{coin(40), coin(90), coin(10), coin(60), none, none}, 100, 500}, 20},
      // The counter grows on the larger prizes; a quarter of the turns end the play.
      {"prizes above the price", {{coin(400), coin(50), none, coin(150)}, 100, 200}, 80},
      {"a price between the prizes", {{coin(500), none, coin(1000), coin(150)}, 300, 600}, 80},
  };
  for (const Case& c : cases) {
    const WheelVisitSolver solver(c.rules);
    const WheelVisitFigures& f = solver.figures();
    EXPECT_LT(f.boundGap, 1e-6) << c.name;
    EXPECT_NEAR(f.bestStop, VisitSearch(c.rules, true).Value(c.rules.startCounter, 0, c.horizon), 1e-6) << c.name;
    EXPECT_NEAR(f.untilLargest, VisitSearch(c.rules, false).Value(c.rules.startCounter, 0, c.horizon), 1e-6) << c.name;
    EXPECT_GE(f.bestStop, f.untilLargest - 1e-9) << c.name;
    EXPECT_GE(f.bestStop, f.oneTurn - 1e-9) << c.name;
  }
  // Holding 60 with 100 on the counter, one last turn is worth (40 + 90 + 10 + 60 + 60 + 60) / 6:
  // the best rule collects, the player who waits for 90 turns.
  const WheelVisitSolver keep(cases[1].rules);
  EXPECT_GT(keep.figures().bestStop, keep.figures().untilLargest + 1) << "the stopping rule matters here";
  EXPECT_FALSE(keep.TurnsAgain(WheelPlayer::BestStop, 100, 60, 3));
  EXPECT_TRUE(keep.TurnsAgain(WheelPlayer::UntilLargest, 100, 60, 3));
  EXPECT_TRUE(keep.TurnsAgain(WheelPlayer::BestStop, 100, 40, 3));
}

TEST(WheelVisitTest, TheGamesWheelFromItsDataAgainstItsSimulation) {
  const WheelLoad load = LoadWheel(DefaultDataDir());
  ASSERT_TRUE(load.figures) << load.error;
  const WheelFigures& f = *load.figures;
  EXPECT_EQ(f.slices, 16);
  EXPECT_EQ(f.turnType, TurnType::Both);
  EXPECT_EQ(f.startCounter, 3000);
  EXPECT_DOUBLE_EQ(f.visit, f.paid.bestStop);
  EXPECT_DOUBLE_EQ(f.paid.oneTurn, 7650.0 / 16);
  for (int p = 0; p < kWheelPlayers; ++p) {
    const WheelVisitSample& sim = f.simulated[static_cast<size_t>(p)];
    EXPECT_EQ(sim.visits, kWheelVisitsSimulated);
    // About three standard errors, so another seed passes too.
    EXPECT_NEAR(sim.mean, VisitValue(f.paid, static_cast<WheelPlayer>(p)), 1.5 * sim.ci95) << WheelPlayerName(static_cast<WheelPlayer>(p));
  }
  // Turning until the largest slice is worth about five one-turn visits; the counter's growth pays
  // for about sixteen turns.
  EXPECT_GT(f.paid.untilLargest, 5 * f.paid.oneTurn);
  EXPECT_NEAR(f.simulated[1].turns, 16, 0.5);
  const WheelLoad missing = LoadWheel(std::filesystem::temp_directory_path() / "starvault-no-such-data");
  EXPECT_FALSE(missing.figures);
  EXPECT_NE(missing.error.find("FortuneWheelSetup.json"), std::string::npos);
}

TEST(OfferRateTest, OffersPerSpinPlayedAgainstScriptedPresses) {
  struct Case {
    const char* name;
    OfferCounters counters;
    double showsWhenDue;
    double perSpin, perPress;  // 0: known only from the scripted presses
  };
  const Case cases[] = {
      {"a first run's counters", {30, 25, 15}, 1, 1 / 28.8, 1.0 / 30},
      {"no double-payout offer", {30, 0, 0}, 1, 1.0 / 30, 1.0 / 30},
      // Due on the press just before every double-payout offer, so each offer waits one press.
      {"due just before the double payout", {4, 5, 0}, 1, 1.0 / 4, 1.0 / 5},
      {"a spin shows it half the time", {30, 25, 15}, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    const OfferRate rate = ComputeOfferRate(c.counters, c.showsWhenDue);
    if (c.perSpin > 0) {
      EXPECT_NEAR(rate.perSpin, c.perSpin, 1e-12) << c.name;
      EXPECT_NEAR(rate.perPress, c.perPress, 1e-12) << c.name;
    }
    // The counters as the machine keeps them, press by press.
    Random random(5);
    const int64_t presses = 3000000;
    int32_t bonus = 0, doubleWin = c.counters.doubleWinCounterStart;
    int64_t spins = 0, offers = 0;
    for (int64_t i = 0; i < presses; ++i) {
      ++bonus;
      if (c.counters.doubleWinEvery > 0 && ++doubleWin >= c.counters.doubleWinEvery) {
        doubleWin = 0;
        continue;
      }
      ++spins;
      if (bonus >= c.counters.pressesForOffer && random.Value() < c.showsWhenDue) {
        ++offers;
        bonus = 0;
      }
    }
    EXPECT_NEAR(rate.perSpin, static_cast<double>(offers) / static_cast<double>(spins), rate.perSpin * 0.01) << c.name;
    EXPECT_NEAR(rate.perPress, static_cast<double>(offers) / static_cast<double>(presses), rate.perPress * 0.01) << c.name;
  }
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
