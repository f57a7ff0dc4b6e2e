#include "math/gamble_math.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace sv {
namespace {

constexpr int kSuits = 4, kCardsPerSuit = 13;

// Guesses the kind with the most cards left; a right guess takes one card of that kind away.
template <size_t N>
double BestGuess(std::array<int, N>& left, double pays) {
  const int total = std::accumulate(left.begin(), left.end(), 0);
  auto most = std::max_element(left.begin(), left.end());
  if (total == 0 || *most == 0) return 0;
  const double value = pays * *most / total;
  --*most;
  return value;
}

}  // namespace

std::vector<GambleGuessValue> ComputeGambleValues(int guesses) {
  std::array<int, 2> colours{2 * kCardsPerSuit, 2 * kCardsPerSuit};
  std::array<int, kSuits> suits{kCardsPerSuit, kCardsPerSuit, kCardsPerSuit, kCardsPerSuit};
  std::vector<GambleGuessValue> out;
  for (int g = 1; g <= guesses; ++g)
    out.push_back({g, 1.0, BestGuess(colours, 2.0), BestGuess(suits, 4.0)});
  return out;
}

}  // namespace sv
