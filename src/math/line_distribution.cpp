/*
 * Computes one payline's win distribution by full enumeration. For each blank state it walks the
 * cell triples, adds their weighted results to one LineDistribution, and keeps the state's
 * outcomes so that SharedMoment can average over them again. SpinStdDev later combines the stored
 * moments with the lines' cells to get the spread of a whole spin.
 */
#include "math/line_distribution.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sv {
namespace {

// All outcomes of one line under one blank state, in reel-major order.
struct LineOutcomes {
  std::array<ReelAlphabet, 3> reels;
  std::vector<float> value;        // coins
  std::vector<double> probability;
};

LineOutcomes EnumerateBlankState(const std::array<ReelAlphabet, 3>& symbols, int state,
                                 const ThreeReelMath& math, const PlaySettings& settings,
                                 LineDistribution& out) {
  LineOutcomes o;
  // Bit r set means reel r stopped blank: state 5 (binary 101) blanks reels 0 and 2 and leaves
  // symbols on reel 1.
  for (int r = 0; r < 3; ++r) o.reels[r] = (state >> r) & 1 ? BlankAlphabet() : symbols[r];
  const double stateP = BlankStateProbability(math, state);
  const int blanks = BlankReelsIn(state);
  const float bet = BetPerLine(math, settings);
  for (size_t i = 0; i < o.reels[0].size(); ++i)
    for (size_t j = 0; j < o.reels[1].size(); ++j)
      for (size_t k = 0; k < o.reels[2].size(); ++k) {
        const float cells[3] = {o.reels[0].values[i], o.reels[1].values[j], o.reels[2].values[k]};
        const double p = o.reels[0].probabilities[i] * o.reels[1].probabilities[j] *
                         o.reels[2].probabilities[k];
        const LinePay pay = EvaluateLine(cells, math.bonusIconID, blanks);
        const float value = pay.basePay > 0 ? WinningValue(pay, bet, settings.doublePayout) : 0.f;
        o.value.push_back(value);
        // Stored without stateP, because ComputeLineDistribution applies that factor to the
        // moments itself; the totals below need it at once.
        o.probability.push_back(p);
        const double weighted = stateP * p;
        out.ruleProbability[pay.rule] += weighted;
        out.ruleReturn[pay.rule] += weighted * value;
        out.mean += weighted * value;
        out.meanSquare += weighted * value * value;
        if (pay.bonusCount >= 3) out.bonusProbability += weighted;
        if (CheckLongSpin(cells, math.bonusIconID + 1)) out.longSpinProbability += weighted;
        if (weighted > 0 && value > out.maxPay) out.maxPay = value;
        out.pays.emplace_back(value, weighted);
      }
  return o;
}

// sum over the values s of the reels in `shared` of P(s) * E[win | s]^2, for one blank state.
double SharedMoment(const LineOutcomes& o, int shared) {
  const size_t n[3] = {o.reels[0].size(), o.reels[1].size(), o.reels[2].size()};
  size_t stride[3], cells = 1;
  for (int r = 0; r < 3; ++r) {
    // A reel outside `shared` gets stride 0, so its cells fall into the same bucket. With 11
    // symbols per reel and shared = 5 the strides are 1, 0 and 11, giving 121 buckets.
    stride[r] = (shared >> r) & 1 ? cells : 0;
    if ((shared >> r) & 1) cells *= n[r];
  }
  std::vector<double> weight(cells, 0.0), expected(cells, 0.0);
  size_t index = 0;
  for (size_t i = 0; i < n[0]; ++i)
    for (size_t j = 0; j < n[1]; ++j)
      for (size_t k = 0; k < n[2]; ++k, ++index) {
        const size_t s = i * stride[0] + j * stride[1] + k * stride[2];
        weight[s] += o.probability[index];
        expected[s] += o.probability[index] * o.value[index];
      }
  double moment = 0;
  // expected[s] is P(s) * E[win | s], so its square over weight[s] is P(s) * E[win | s]^2.
  // Skipping zero weights avoids 0 / 0.
  for (size_t s = 0; s < cells; ++s)
    if (weight[s] > 0) moment += expected[s] * expected[s] / weight[s];
  return moment;
}

// The map joins equal wins and hands them back in ascending order; wins that cannot occur are
// dropped.
void MergePays(LineDistribution& out) {
  std::map<float, double> merged;
  for (const auto& [value, p] : out.pays) merged[value] += p;
  out.pays.clear();
  for (const auto& [value, p] : merged)
    if (p > 0) out.pays.emplace_back(value, p);
}

}  // namespace

LineDistribution ComputeLineDistribution(const ThreeReelMath& math, const PlaySettings& settings) {
  LineDistribution out;
  const std::array<ReelAlphabet, 3> symbols = SymbolAlphabets(EffectiveFrequencies(math, settings));
  for (int state = 0; state < kBlankStates; ++state) {
    const LineOutcomes o = EnumerateBlankState(symbols, state, math, settings, out);
    const double stateP = BlankStateProbability(math, state);
    for (int shared = 0; shared < kBlankStates; ++shared)
      out.sharedMoment[shared] += stateP * SharedMoment(o, shared);
  }
  MergePays(out);
  return out;
}

double SpinStdDev(const LineDistribution& line, const ThreeReelMath& math, int lines) {
  double square = 0;
  // Ordered pairs, including a == b, where all three bits are set and the mean square is added.
  for (int a = 0; a < lines; ++a)
    for (int b = 0; b < lines; ++b) {
      int shared = 0;
      for (int r = 0; r < 3; ++r)
        if (math.lineNumbers[a][r] == math.lineNumbers[b][r]) shared |= 1 << r;
      square += line.sharedMoment[shared];
    }
  const double mean = lines * line.mean;
  // Rounding can push a variance near zero below it, which would make the root NaN.
  return std::sqrt(std::max(0.0, square - mean * mean));
}

}  // namespace sv
