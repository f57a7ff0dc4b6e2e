#pragma once
// The exact distribution of one payline's win. Every payline crosses one cell of each reel, each
// cell an independent draw of its reel, and the blank stops are per reel, so every payline has
// this same distribution; only the covariance between two lines depends on the cells they share.
#include <array>
#include <utility>
#include <vector>

#include "math/three_reel_math.h"

namespace sv {

struct LineDistribution {
  std::array<double, kRuleCount + 1> ruleProbability{};  // by rule 1..20 (index 0 unused)
  std::array<double, kRuleCount + 1> ruleReturn{};       // expected coins from each rule
  std::vector<std::pair<float, double>> pays;            // coins -> probability, ascending, with 0
  double mean = 0;              // expected coins per line
  double meanSquare = 0;        // E[win^2]
  double bonusProbability = 0;  // P(B >= 3) on the line
  double longSpinProbability = 0;
  float maxPay = 0;
  // E[ E[win | the cells on the reels in S]^2 ] for every reel subset S (bit r = reel r), with
  // the blank stops shared by all lines. E[win_L x win_M] of two lines is sharedMoment[S] for S
  // the reels where they cross the same row; S = 7 gives meanSquare.
  std::array<double, kBlankStates> sharedMoment{};
};

// Enumerates every cell triple (up to 11^3 symbols) under every blank state (2^3).
LineDistribution ComputeLineDistribution(const ThreeReelMath& math, const PlaySettings& settings);

// Standard deviation of the sum of the active lines' wins in one spin.
double SpinStdDev(const LineDistribution& line, const ThreeReelMath& math, int lines);

}  // namespace sv
