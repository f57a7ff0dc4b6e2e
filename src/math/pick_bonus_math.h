#pragma once
// The pick bonus as a prize distribution. The prize factors are shuffled into the chests at every
// bonus, so over many bonuses each chest holds each factor equally often and the player's picks
// are a uniformly random set of distinct factors, whichever chests are chosen.
#include <span>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace sv {

struct PickBonusFigures {
  double expected = 0;  // coins per bonus
  double stdDev = 0;
  double min = 0, max = 0;
  std::vector<std::pair<double, double>> distribution;  // coins -> probability, ascending
};

// Prize of `picks` distinct chests, each paying factor x bet per line.
PickBonusFigures ComputePickBonus(std::span<const float> factors, int picks, float betPerLine);

// Expected prize of the player who opens the chests that held the `picks` smallest factors at the
// last bonus. The shuffle is a random cyclic arrangement, so every factor leaves its chest and a
// chest's new factor is equally likely to be any of the others: such a chest is worth the mean of
// the factors other than its old one.
double ShuffleAwarePickExpected(std::span<const float> factors, int picks, float betPerLine);

// One random pick bonus prize. `scratch` is reused storage (resized as needed).
double DrawPickBonus(Random& random, std::span<const float> factors, int picks, float betPerLine,
                     std::vector<float>& scratch);

}  // namespace sv
