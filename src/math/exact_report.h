#pragma once
// Every exact figure of a three-reel machine under one play setting.
#include "math/line_distribution.h"
#include "math/pick_bonus_math.h"
#include "math/spin_events.h"
#include "math/three_reel_math.h"

namespace sv {

struct ExactReport {
  PlaySettings settings;      // resolved: lines is the active line count
  float betPerLine = 0;
  double totalBet = 0;        // coins per spin
  LineDistribution line;      // one payline; all paylines are alike
  SpinEvents events;
  PickBonusFigures pick;      // one pick bonus at this bet
  double rtp = 0;             // line wins / total bet; the same at every line count
  double rtpWithPickBonus = 0;  // adding a pick bonus at every trigger
  double spinStdDev = 0;      // line wins per spin, coins
};

// `settings` must be resolved (ResolveSettings).
ExactReport ComputeExactReport(const ThreeReelMath& math, const PlaySettings& settings);

}  // namespace sv
