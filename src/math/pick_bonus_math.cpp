/*
 * Works out what opening some of a set of prize chests pays. ComputePickBonus gives the mean,
 * spread, extremes and, for small sets, the full distribution; ShuffleAwarePickExpected gives the
 * mean under a different rule for what each chest can hold; DrawPickBonus plays one bonus at
 * random. All of them turn a factor into coins by multiplying in float before widening, so they
 * work from the same prize per chest.
 */
#include "math/pick_bonus_math.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace sv {
namespace {

// 10 of 20 chests make 184756 subsets and are listed; 12 of 24 make 2704156, and the distribution
// stays empty.
constexpr double kMaxEnumerated = 1e6;  // subsets listed in the distribution

// Each step leaves a smaller binomial coefficient, so the division comes out whole: for 2 of 5, 1
// * 4 / 1 = 4, then 4 * 5 / 2 = 10. A double avoids integer overflow.
double Combinations(int n, int k) {
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// Every subset of `picks` chests, equally likely.
std::vector<std::pair<double, double>> EnumerateSubsets(std::span<const float> factors, int picks,
                                                        float bet) {
  const int n = static_cast<int>(factors.size());
  // Subsets with the same total share an entry and add their chances, and the map returns totals
  // in rising order. Factors 1, 1, 2 with two picks at bet 1 give 2 with chance 1/3 and 3 with
  // chance 2/3.
  std::map<double, double> sums;
  const double p = 1 / Combinations(n, picks);
  std::function<void(int, int, double)> walk = [&](int from, int left, double sum) {
    if (left == 0) {
      sums[sum] += p;
      return;
    }
    // Chests are taken in rising index, so each subset is met once; stopping at n - left keeps
    // enough chests for the picks still to come.
    for (int i = from; i <= n - left; ++i)
      walk(i + 1, left - 1, sum + static_cast<double>(factors[i] * bet));
  };
  walk(0, picks, 0.0);
  return {sums.begin(), sums.end()};
}

}  // namespace

PickBonusFigures ComputePickBonus(std::span<const float> factors, int picks, float betPerLine) {
  PickBonusFigures f;
  const int n = static_cast<int>(factors.size());
  // No chests or no picks gives the default figures, and the return also guards the divisions by n
  // below.
  if (n == 0 || picks <= 0) return f;
  picks = std::min(picks, n);
  std::vector<double> prizes;
  for (float x : factors) prizes.push_back(static_cast<double>(x * betPerLine));
  std::sort(prizes.begin(), prizes.end());
  double mean = 0, square = 0;
  for (double x : prizes) mean += x / n;
  for (double x : prizes) square += (x - mean) * (x - mean) / n;
  f.expected = picks * mean;
  // Sum of a sample drawn without replacement.
  const double correction = n > 1 ? static_cast<double>(n - picks) / (n - 1) : 0.0;
  // Opened chests are not put back, which narrows the spread. Prizes 1, 2, 3 with two picks have
  // variance 2 * 2/3 * 1/2 = 2/3, that of the totals 3, 4, 5. Opening every chest gives 0.
  f.stdDev = std::sqrt(picks * square * correction);
  // The prizes are sorted, so the smallest total comes from the front and the largest from the
  // back.
  for (int i = 0; i < picks; ++i) {
    f.min += prizes[static_cast<size_t>(i)];
    f.max += prizes[static_cast<size_t>(n - 1 - i)];
  }
  if (Combinations(n, picks) <= kMaxEnumerated) f.distribution = EnumerateSubsets(factors, picks, betPerLine);
  return f;
}

double ShuffleAwarePickExpected(std::span<const float> factors, int picks, float betPerLine) {
  const int n = static_cast<int>(factors.size());
  // With a single chest there is no other prize to average, and n - 1 would be 0.
  if (n < 2 || picks <= 0) return ComputePickBonus(factors, picks, betPerLine).expected;
  std::vector<double> prizes;
  for (float x : factors) prizes.push_back(static_cast<double>(x * betPerLine));
  std::sort(prizes.begin(), prizes.end());
  double total = 0;
  for (double x : prizes) total += x;
  double expected = 0;
  // The i-th opened chest is taken to hold any prize but the i-th smallest, each equally likely.
  // Prizes 1, 2, 3 with two picks give 5/2 + 4/2 = 4.5, against 4 for a plain random set.
  for (int i = 0; i < std::min(picks, n); ++i) expected += (total - prizes[static_cast<size_t>(i)]) / (n - 1);
  return expected;
}

double DrawPickBonus(Random& random, std::span<const float> factors, int picks, float betPerLine,
                     std::vector<float>& scratch) {
  // The shuffle works on a copy, so factors stay as they are; a caller that passes the same
  // scratch again saves an allocation.
  scratch.assign(factors.begin(), factors.end());
  const int n = static_cast<int>(scratch.size());
  picks = std::min(picks, n);
  double prize = 0;
  for (int i = 0; i < picks; ++i) {
    // Only the first picks places are shuffled. The index must lie between i and n - 1: a lower
    // one could bring back a chest already opened and pay it twice.
    std::swap(scratch[static_cast<size_t>(i)], scratch[static_cast<size_t>(random.Range(i, n))]);
    prize += static_cast<double>(scratch[static_cast<size_t>(i)] * betPerLine);
  }
  return prize;
}

}  // namespace sv
