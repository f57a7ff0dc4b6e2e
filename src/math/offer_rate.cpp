#include "math/offer_rate.h"

#include <algorithm>
#include <vector>

namespace sv {
namespace {

constexpr int kDoublings = 40;  // 2^40 rounds

using Dist = std::vector<double>;    // by the offer count, capped where the offer is due
using Matrix = std::vector<Dist>;

// One press of Spin on a distribution of the count; returns the offers it shows.
double Press(Dist& count, bool doubleWinOffer, double showsWhenDue) {
  const size_t due = count.size() - 1;
  Dist next(count.size(), 0.0);
  double offers = 0;
  for (size_t b = 0; b <= due; ++b) {
    const size_t counted = std::min(b + 1, due);
    if (doubleWinOffer || counted < due) {
      next[counted] += count[b];
      continue;
    }
    const double taken = count[b] * showsWhenDue;
    offers += taken;
    next[0] += taken;
    next[counted] += count[b] - taken;
  }
  count.swap(next);
  return offers;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
  const size_t n = a.size();
  Matrix c(n, Dist(n, 0.0));
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < n; ++k)
      if (a[i][k] != 0)
        for (size_t j = 0; j < n; ++j) c[i][j] += a[i][k] * b[k][j];
  return c;
}

}  // namespace

OfferRate ComputeOfferRate(const OfferCounters& counters, double showsWhenDue) {
  const bool doubleWin = counters.doubleWinEvery > 0;
  // A round runs from just after a double-payout offer to the next one: every press but its
  // last is a spin. Without that offer a round is one press.
  const int pressesPerRound = doubleWin ? counters.doubleWinEvery : 1;
  const int spinsPerRound = doubleWin ? pressesPerRound - 1 : 1;
  if (spinsPerRound <= 0) return {};
  const size_t states = static_cast<size_t>(std::max(counters.pressesForOffer, 1)) + 1;

  // The presses of a first run up to the end of its first round.
  Dist start(states, 0.0);
  start[0] = 1;
  if (doubleWin)
    for (int d = counters.doubleWinCounterStart;; ++d) {
      const bool last = d + 1 >= pressesPerRound;
      Press(start, last, showsWhenDue);
      if (last) break;
    }

  Matrix round(states);
  Dist offers(states, 0.0);
  for (size_t b = 0; b < states; ++b) {
    Dist count(states, 0.0);
    count[b] = 1;
    for (int press = 0; press < pressesPerRound; ++press)
      offers[b] += Press(count, doubleWin && press == pressesPerRound - 1, showsWhenDue);
    round[b] = count;
  }

  // sum = I + Q + ... + Q^(n-1) and power = Q^n, doubled: sum += power * sum, power *= power.
  Matrix sum(states, Dist(states, 0.0)), power = round;
  for (size_t i = 0; i < states; ++i) sum[i][i] = 1;
  double rounds = 1;
  for (int step = 0; step < kDoublings; ++step) {
    const Matrix later = Multiply(power, sum);
    for (size_t i = 0; i < states; ++i)
      for (size_t j = 0; j < states; ++j) sum[i][j] += later[i][j];
    power = Multiply(power, power);
    rounds *= 2;
  }
  double perRound = 0;
  for (size_t i = 0; i < states; ++i)
    for (size_t j = 0; j < states; ++j) perRound += start[i] * sum[i][j] / rounds * offers[j];
  return {perRound / spinsPerRound, perRound / pressesPerRound};
}

}  // namespace sv
