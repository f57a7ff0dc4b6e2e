/*
 * Runs the line, spin-event and pick-bonus computations for one resolved setting and turns them
 * into returns per coin bet; betPerLine comes first because the total bet, the prize and the line
 * return use it.
 */
#include "math/exact_report.h"

namespace sv {

ExactReport ComputeExactReport(const ThreeReelMath& math, const PlaySettings& settings) {
  ExactReport r;
  r.settings = settings;
  r.betPerLine = BetPerLine(math, settings);
  r.totalBet = static_cast<double>(r.betPerLine) * settings.lines;
  r.line = ComputeLineDistribution(math, settings);
  r.events = ComputeSpinEvents(math, settings);
  r.pick = ComputePickBonus(math.bonusFactors, math.picks, r.betPerLine);
  r.rtp = r.line.mean / r.betPerLine;
  r.rtpWithPickBonus = r.rtp + r.events.anyLineBonus * r.pick.expected / r.totalBet;
  r.spinStdDev = SpinStdDev(r.line, math, settings.lines);
  return r;
}

}  // namespace sv
