#pragma once
// Exact figures of a cascading machine's first drop: every payline crosses five independent cells
// drawn with the game's symbol chances, so its return is a sum over the symbol sequences of five
// cells, each evaluated by the game's own grid evaluation. What the cascades and the free spins add
// depends on the order of the drops and is left to the simulator.
#include <vector>

#include "cascade/cascade_rules.h"

namespace sv {

struct CascadeExactReport {
  std::vector<double> symbolProbabilities;  // by symbol ID, per cell
  double lineReturn = 0;        // coins per coin of bet per line that one line pays on a first drop
  double lineHit = 0;           // chance that a line pays
  double lineWinner = 0;        // chance that a line wins (pays, or three or more with a pay of 0)
  double freeSpinChance = 0;    // chance that a first drop shows three scatters or more
  double freeSpinsExpected = 0; // free spins a first drop awards on average (n x (n - 2))
  int lines = 0;
  double betPerLine = 0;
};

CascadeExactReport ComputeCascadeExact(const CascadeRules& rules, int lines, int betIndex);

}  // namespace sv
