#pragma once
// Exact probabilities of events that involve all active lines of one spin at once: that some
// line pays (the hit frequency), that some line triggers the bonus game, that some line makes
// the reels spin long, and that every active line pays.
#include "math/three_reel_math.h"

namespace sv {

struct SpinEvents {
  double anyLinePays = 0;    // at least one active line pays
  double anyLineBonus = 0;   // at least one active line holds three bonus symbols (wilds count)
  double anyLineLongSpin = 0;  // at least one active line sets the long-spin flag
  double everyLinePays = 0;    // no active line is left without a win
};

SpinEvents ComputeSpinEvents(const ThreeReelMath& math, const PlaySettings& settings);

}  // namespace sv
