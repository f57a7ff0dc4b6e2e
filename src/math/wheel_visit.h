#pragma once
// What one visit to the fortune wheel is worth to players who turn it in different ways.
// A visit starts with the wheel's own counter. A paid turn takes its price from the counter; a
// coin slice adds its prize to the counter and replaces the prize the player collects on leaving;
// any other slice changes neither. Only the last coin prize is collected, so one more turn can
// lower what the player holds. Three players:
// - one turn, then collect;
// - every turn the counter allows until he holds the largest prize;
// - the best stopping rule, the most a visit can be worth: dynamic programming over the counter
//   and the prize held, with the counter cut off far above where the play goes (the cut-off is
//   bounded from both sides, and the two bounds agree to a millionth of a coin).
// A seeded simulation of each player checks the exact figures.
#include <cstdint>
#include <vector>

namespace sv {

struct WheelSlice {
  bool coin = false;
  int32_t quantity = 0;  // the coin prize of a coin slice
};

struct WheelVisitRules {
  std::vector<WheelSlice> slices;  // a turn stops on each equally often
  int32_t turnCost = 0;
  int32_t startCounter = 0;
};

enum class WheelPlayer { OneTurn, UntilLargest, BestStop };
inline constexpr int kWheelPlayers = 3;
// "one turn", "every turn the counter allows until it holds the largest prize", ...
const char* WheelPlayerName(WheelPlayer player);

// The best rule for one prize held: it turns again exactly when the counter holds at least
// `fromCounter` coins (and can pay), unless `threshold` is false, when the rule is not of that form.
struct WheelStopRule {
  int32_t held = 0;
  bool neverTurns = false;   // the best rule collects this prize at once whatever the counter
  int32_t fromCounter = 0;
  bool threshold = true;
};

struct WheelVisitFigures {
  double oneTurn = 0;
  double untilLargest = 0;
  double bestStop = 0;
  double boundGap = 0;      // the larger gap between the upper and the lower bound of the two
  int32_t counterCap = 0;   // coins; the dynamic programming covers the counter up to here
  std::vector<WheelStopRule> bestRule;  // by prize held, smallest first (0: nothing won yet)
};

double VisitValue(const WheelVisitFigures& figures, WheelPlayer player);

// The exact figures and the best rule, which the simulation then follows.
class WheelVisitSolver {
 public:
  explicit WheelVisitSolver(WheelVisitRules rules);

  const WheelVisitRules& rules() const { return rules_; }
  const WheelVisitFigures& figures() const { return figures_; }
  // Whether `player` takes another turn with `counter` coins on the wheel, holding `held`.
  bool TurnsAgain(WheelPlayer player, int64_t counter, int32_t held, int turnsTaken) const;

 private:
  struct Grid;
  double Solve(const Grid& grid, WheelPlayer player, bool upperBound, std::vector<uint8_t>* policy) const;
  void DescribeBestRule();

  WheelVisitRules rules_;
  std::vector<int32_t> heldValues_;  // 0 and every coin quantity, ascending
  int32_t unit_ = 1;                 // every counter the visit reaches is a multiple of it
  int64_t capUnits_ = 0;
  std::vector<uint8_t> bestTurns_;   // by counter unit and held index, under the cap
  WheelVisitFigures figures_;
};

struct WheelVisitSample {
  double mean = 0, ci95 = 0;  // coins collected per visit
  double turns = 0;           // turns per visit
  uint64_t visits = 0;
};

// `visits` seeded visits of `player`; the same seed gives the same figures.
WheelVisitSample SimulateWheelVisits(const WheelVisitSolver& solver, WheelPlayer player, uint64_t visits, uint64_t seed);

}  // namespace sv
