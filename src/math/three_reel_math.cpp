/*
 * Turns a machine record and the player's settings into the figures that the exact calculation and
 * the simulator work from. Settings should pass ResolveSettings first, since BetPerLine indexes
 * the bet table unchecked. The boosted frequencies then become per-reel alphabets, and each blank
 * state gets its weight.
 */
#include "math/three_reel_math.h"

#include <bit>

#include "slot/strip_draw.h"

namespace sv {

ThreeReelMath MakeThreeReelMath() {
  ThreeReelMath math;
  math.blankProbability = BlankStopProbability();
  return math;
}

std::string ResolveSettings(const ThreeReelMath& math, PlaySettings& settings) {
  const int lineTotal = static_cast<int>(math.lineNumbers.size());
  if (settings.lines == 0) settings.lines = lineTotal;
  // A negative index becomes 0 instead of an error, so with maxBet 3 an index of -1 plays as 0
  // while 3 is refused.
  if (settings.betIndex < 0) settings.betIndex = 0;
  if (settings.lines < 1 || settings.lines > lineTotal)
    return "lines must be 1 to " + std::to_string(lineTotal) + ", not " +
           std::to_string(settings.lines);
  if (settings.betIndex < 0 || settings.betIndex >= math.maxBet)
    return "bet index must be 0 to " + std::to_string(math.maxBet - 1) + ", not " +
           std::to_string(settings.betIndex);
  return "";
}

std::vector<int> EffectiveFrequencies(const ThreeReelMath& math, const PlaySettings& settings) {
  std::vector<int> frequencies = math.frequencies;
  const auto bonus = static_cast<size_t>(math.bonusIconID);
  if (settings.moreBonus && bonus < frequencies.size()) frequencies[bonus] = 0;  // MostCommon
  return frequencies;
}

float BetPerLine(const ThreeReelMath& math, const PlaySettings& settings) {
  return math.betAmounts[static_cast<size_t>(settings.betIndex)];
}

std::array<ReelAlphabet, 3> SymbolAlphabets(const std::vector<int>& frequencies) {
  std::array<ReelAlphabet, 3> alphabets;
  for (int reel = 0; reel < 3; ++reel) {
    const std::vector<double> p = SymbolProbabilities(frequencies, reel);
    for (size_t id = 0; id < p.size(); ++id) {
      // Undrawable symbols are left out, so a position here is not a symbol ID: probabilities 0.5,
      // 0, 0.5 give the values 0 and 2.
      if (p[id] <= 0) continue;
      alphabets[reel].values.push_back(static_cast<float>(id));
      alphabets[reel].probabilities.push_back(p[id]);
    }
  }
  return alphabets;
}

ReelAlphabet BlankAlphabet() { return ReelAlphabet{{0.5f}, {1.0}}; }

double BlankStateProbability(const ThreeReelMath& math, int state) {
  double p = 1;
  // State 5 is binary 101, reels 0 and 2 blank, so with blank probability q it weighs q * (1 - q)
  // * q.
  for (int reel = 0; reel < 3; ++reel)
    p *= (state >> reel) & 1 ? math.blankProbability : 1 - math.blankProbability;
  return p;
}

int BlankReelsIn(int state) { return std::popcount(static_cast<unsigned>(state)); }

}  // namespace sv
