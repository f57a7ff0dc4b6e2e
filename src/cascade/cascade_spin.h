#pragma once
// One spin of the cascading slot on the records alone: draw fifteen symbols, evaluate, pay, let the
// winning cells explode, refill, evaluate again, until a drop pays nothing. The machine plays the
// same steps with falling objects in between; the math tools play them as they are.
#include <cstdint>

#include "cascade/grid_payout.h"
#include "cascade/grid_refill.h"

namespace sv {

// What a spin's cascade paid and left pending.
struct CascadeOutcome {
  double win = 0;            // every drop of the cascade
  double firstDropWin = 0;   // the first drop alone
  int payingDrops = 0;       // drops that paid (0: the first drop paid nothing)
  int32_t freeSpins = 0;     // free spins awarded at the end of the cascade
  bool cut = false;          // stopped after the most drops the caller allows
};

// Everything a cascade step reads and writes; one per player of spins.
struct CascadeState {
  Grid grid{};
  GridInput input;       // lines, lineCount, bet and direction set by the caller; face per drop
  GridLineSets lineSets;  // built from `input` on the first evaluation and when its lines change
  GridResult result;
  GridMarks marks{};
  int32_t tempScatter = 0;
};

// Evaluates the grid as it stands (the face, the lines, the pending free spins).
void EvaluateCascadeGrid(const GridSymbols& symbols, CascadeState& state);

// Plays one spin: `draw()` returns a symbol ID (the machine's GenerateNewID); `onDrop(state)` sees
// every evaluated drop before its cells explode. At most `maxDrops` drops are played.
template <typename Draw, typename OnDrop>
CascadeOutcome PlayCascadeSpin(const GridSymbols& symbols, CascadeState& state, Draw&& draw, OnDrop&& onDrop,
                               int maxDrops) {
  CascadeOutcome outcome;
  state.tempScatter = 0;
  PopulateGrid(state.grid, draw);
  for (int drop = 0;; ++drop) {
    EvaluateCascadeGrid(symbols, state);
    state.marks = {};
    MarkWinningCells(state.result, state.input.fromRight, state.marks);
    onDrop(static_cast<const CascadeState&>(state));
    const double pay = state.result.payTotal;
    const bool destroyed = pay > 0;
    outcome.win += pay;
    if (drop == 0) outcome.firstDropWin = pay;
    if (destroyed) {
      ++outcome.payingDrops;
      ExplodeMarked(state.grid, state.marks);
    }
    RefillGrid(state.grid, draw);
    if (!destroyed) break;
    if (drop + 1 >= maxDrops) {
      outcome.cut = true;
      break;
    }
  }
  outcome.freeSpins = state.tempScatter;
  return outcome;
}

}  // namespace sv
