#pragma once
// The return of the game as played: line wins plus the bonus games. Every trigger starts the next
// game of a fixed rotation of five, so in a long run each game takes one trigger in five. A game
// whose payout is not known here is listed without a figure and left out of the return.
#include <optional>
#include <string>
#include <vector>

#include "math/exact_report.h"

namespace sv {

struct BonusGameFigure {
  std::string name;
  double share = 0;                       // of bonus triggers
  std::optional<double> expectedPayout;   // coins per game; empty when not computed
  bool exact = false;
  std::optional<double> ci95HalfWidth;    // for a simulated figure
};

struct GameReturn {
  std::vector<BonusGameFigure> games;  // in rotation order
  double gameReturn = 0;               // (line wins + the computed games) / total bet
  std::vector<std::string> leftOut;    // games without a figure, so not in gameReturn
};

// `memoryPayout` is the memory table's expected prize, when its data could be read.
GameReturn ComputeGameReturn(const ExactReport& report, std::optional<double> memoryPayout);

}  // namespace sv
