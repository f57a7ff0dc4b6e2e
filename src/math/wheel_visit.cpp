#include "math/wheel_visit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/random.h"

// Method. The state of a visit is the counter and the prize held. Every amount the counter sees
// is a multiple of the greatest common divisor of the start, the price and the coin prizes, so
// the counter is counted in that unit. The value of a state is the prize held when the player
// stops, or the mean over the slices of the state a turn leads to. Turns can raise the counter
// without bound, so the states above a cap are replaced by a bound: the prize held (stopping is
// always allowed; 0 for the player who must go on) from below, the largest prize from above.
// Both systems are solved by Gauss-Seidel sweeps over the counter, alternately falling and
// rising; the cap is doubled until the two values of a visit agree to within a millionth of a coin.

namespace sv {
namespace {

constexpr double kBoundGapGoal = 1e-6;      // coins
constexpr double kSweepTolerance = 1e-13;   // relative to the largest prize
constexpr int kMaxSweeps = 200000;
constexpr int64_t kMaxCapUnits = int64_t{1} << 22;

}  // namespace

struct WheelVisitSolver::Grid {
  struct Step {
    int64_t gainUnits = 0;  // the coin prize in counter units, 0 for other slices
    int heldAfter = -1;     // the prize held after this slice; -1 keeps the one held
  };
  std::vector<Step> steps;
  int64_t costUnits = 0, startUnits = 0, capUnits = 0;
  int held = 0;           // number of held values
};

WheelVisitSolver::WheelVisitSolver(WheelVisitRules rules) : rules_(std::move(rules)) {
  heldValues_.push_back(0);
  double coins = 0;
  int32_t unit = std::max(rules_.turnCost, 0);
  unit = std::gcd(unit, std::max(rules_.startCounter, 0));
  for (const WheelSlice& s : rules_.slices) {
    if (!s.coin) continue;
    heldValues_.push_back(s.quantity);
    coins += s.quantity;
    unit = std::gcd(unit, s.quantity);
  }
  std::sort(heldValues_.begin(), heldValues_.end());
  heldValues_.erase(std::unique(heldValues_.begin(), heldValues_.end()), heldValues_.end());
  unit_ = unit > 0 ? unit : 1;
  const bool canTurn = !rules_.slices.empty() && rules_.startCounter >= rules_.turnCost;
  if (!canTurn) {
    DescribeBestRule();
    return;
  }
  figures_.oneTurn = coins / static_cast<double>(rules_.slices.size());
  if (rules_.turnCost <= 0) {
    // The counter never runs out: both players turn until the largest prize comes.
    figures_.untilLargest = figures_.bestStop = heldValues_.back();
    DescribeBestRule();
    return;
  }
  Grid grid;
  grid.held = static_cast<int>(heldValues_.size());
  grid.costUnits = rules_.turnCost / unit_;
  grid.startUnits = rules_.startCounter / unit_;
  int64_t largestGain = 1;
  for (const WheelSlice& s : rules_.slices) {
    Grid::Step step;
    if (s.coin) {
      step.gainUnits = s.quantity / unit_;
      step.heldAfter = static_cast<int>(std::lower_bound(heldValues_.begin(), heldValues_.end(), s.quantity) - heldValues_.begin());
    }
    largestGain = std::max(largestGain, step.gainUnits);
    grid.steps.push_back(step);
  }
  grid.capUnits = grid.startUnits + 16 * (largestGain + grid.costUnits);
  for (;;) {
    std::vector<uint8_t> policy;
    const double best = Solve(grid, WheelPlayer::BestStop, false, &policy);
    const double bestUpper = Solve(grid, WheelPlayer::BestStop, true, nullptr);
    const double until = Solve(grid, WheelPlayer::UntilLargest, false, nullptr);
    const double untilUpper = Solve(grid, WheelPlayer::UntilLargest, true, nullptr);
    figures_.boundGap = std::max(bestUpper - best, untilUpper - until);
    figures_.bestStop = (best + bestUpper) / 2;
    figures_.untilLargest = (until + untilUpper) / 2;
    bestTurns_ = std::move(policy);
    capUnits_ = grid.capUnits;
    if (figures_.boundGap < kBoundGapGoal || grid.capUnits * 2 > kMaxCapUnits) break;
    grid.capUnits *= 2;
  }
  figures_.counterCap = static_cast<int32_t>(std::min<int64_t>(capUnits_ * unit_, INT32_MAX));
  DescribeBestRule();
}

double WheelVisitSolver::Solve(const Grid& grid, WheelPlayer player, bool upperBound, std::vector<uint8_t>* policy) const {
  const int H = grid.held;
  const int top = H - 1;
  const int64_t K = grid.capUnits;
  const double largest = heldValues_.back();
  const double perSlice = 1.0 / static_cast<double>(grid.steps.size());
  std::vector<double> value(static_cast<size_t>((K + 1) * H));
  for (int64_t c = 0; c <= K; ++c)
    for (int h = 0; h < H; ++h) value[static_cast<size_t>(c * H + h)] = heldValues_[static_cast<size_t>(h)];
  auto beyondCap = [&](int h) {
    if (upperBound) return largest;
    return player == WheelPlayer::BestStop ? static_cast<double>(heldValues_[static_cast<size_t>(h)]) : 0.0;
  };
  if (policy) policy->assign(value.size(), 0);
  const double tolerance = kSweepTolerance * std::max(1.0, largest);
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    double change = 0;
    const bool rising = sweep % 2 == 1;  // alternate directions: turns move the counter both ways
    for (int64_t i = 0; i <= K - grid.costUnits; ++i) {
      const int64_t c = rising ? grid.costUnits + i : K - i;
      const int64_t after = c - grid.costUnits;
      for (int h = 0; h < top; ++h) {  // holding the largest prize, every player stops
        double turn = 0;
        for (const Grid::Step& s : grid.steps) {
          const int64_t c2 = after + s.gainUnits;
          const int h2 = s.heldAfter < 0 ? h : s.heldAfter;
          turn += c2 > K ? beyondCap(h2) : value[static_cast<size_t>(c2 * H + h2)];
        }
        turn *= perSlice;
        const double stop = heldValues_[static_cast<size_t>(h)];
        const bool turns = player == WheelPlayer::UntilLargest || turn > stop;
        const double v = turns ? turn : stop;
        double& slot = value[static_cast<size_t>(c * H + h)];
        change = std::max(change, std::abs(v - slot));
        slot = v;
        if (policy) (*policy)[static_cast<size_t>(c * H + h)] = turns;
      }
    }
    if (change < tolerance) break;
  }
  return value[static_cast<size_t>(grid.startUnits * H)];
}

void WheelVisitSolver::DescribeBestRule() {
  const int H = static_cast<int>(heldValues_.size());
  // The rule near the cap leans on the lower bound, so it is read below half the cap.
  const int64_t readTo = capUnits_ / 2;
  for (int h = 0; h < H; ++h) {
    WheelStopRule rule;
    rule.held = heldValues_[static_cast<size_t>(h)];
    int64_t first = -1;
    for (int64_t c = 0; c <= readTo && !bestTurns_.empty(); ++c) {
      const bool turns = bestTurns_[static_cast<size_t>(c * H + h)] != 0;
      if (turns && first < 0) first = c;
      if (!turns && first >= 0) rule.threshold = false;
    }
    rule.neverTurns = first < 0;
    rule.fromCounter = rule.neverTurns ? 0 : static_cast<int32_t>(first * unit_);
    if (rules_.turnCost <= 0 && h < H - 1) rule = {rule.held, false, 0, true};
    figures_.bestRule.push_back(rule);
  }
}

const char* WheelPlayerName(WheelPlayer player) {
  switch (player) {
    case WheelPlayer::OneTurn: return "one turn";
    case WheelPlayer::UntilLargest: return "every turn the counter allows until it holds the largest prize";
    case WheelPlayer::BestStop: return "the best stopping rule";
  }
  return "";
}

double VisitValue(const WheelVisitFigures& figures, WheelPlayer player) {
  switch (player) {
    case WheelPlayer::OneTurn: return figures.oneTurn;
    case WheelPlayer::UntilLargest: return figures.untilLargest;
    case WheelPlayer::BestStop: return figures.bestStop;
  }
  return 0;
}

bool WheelVisitSolver::TurnsAgain(WheelPlayer player, int64_t counter, int32_t held, int turnsTaken) const {
  if (rules_.slices.empty() || counter < rules_.turnCost) return false;
  const bool holdsLargest = held >= heldValues_.back();
  switch (player) {
    case WheelPlayer::OneTurn: return turnsTaken == 0;
    case WheelPlayer::UntilLargest: return !holdsLargest;
    case WheelPlayer::BestStop: {
      if (holdsLargest) return false;
      if (rules_.turnCost <= 0) return true;
      const int64_t c = counter / unit_;
      if (c > capUnits_) return true;  // far above the play: the largest prize is as good as sure
      const auto h = std::lower_bound(heldValues_.begin(), heldValues_.end(), held) - heldValues_.begin();
      return bestTurns_[static_cast<size_t>(c * static_cast<int64_t>(heldValues_.size()) + h)] != 0;
    }
  }
  return false;
}

WheelVisitSample SimulateWheelVisits(const WheelVisitSolver& solver, WheelPlayer player, uint64_t visits, uint64_t seed) {
  const WheelVisitRules& rules = solver.rules();
  Random random(seed);
  const auto slices = static_cast<int32_t>(rules.slices.size());
  double sum = 0, squares = 0, turns = 0;
  for (uint64_t v = 0; v < visits; ++v) {
    int64_t counter = rules.startCounter;
    int32_t held = 0;
    int taken = 0;
    while (solver.TurnsAgain(player, counter, held, taken)) {
      counter -= rules.turnCost;
      const WheelSlice& s = rules.slices[static_cast<size_t>(random.Range(0, slices))];
      if (s.coin) {
        counter += s.quantity;
        held = s.quantity;
      }
      ++taken;
    }
    sum += held;
    squares += static_cast<double>(held) * held;
    turns += taken;
  }
  WheelVisitSample out;
  out.visits = visits;
  if (visits == 0) return out;
  const double n = static_cast<double>(visits);
  out.mean = sum / n;
  out.turns = turns / n;
  const double variance = std::max(0.0, squares / n - out.mean * out.mean);
  out.ci95 = 1.96 * std::sqrt(variance / n);
  return out;
}

}  // namespace sv
