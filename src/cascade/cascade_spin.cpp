/*
 * Evaluates a grid in place: the cached line sets are rebuilt only when they no longer fit the
 * input, and the pending free spins carry over from drop to drop.
 */
#include "cascade/cascade_spin.h"

namespace sv {

void EvaluateCascadeGrid(const GridSymbols& symbols, CascadeState& state) {
  GridFaceIcons(state.grid, state.input.faceIcons);
  if (!state.lineSets.BuiltFor(state.input)) state.lineSets = MakeGridLineSets(state.input);
  EvaluateGrid(symbols, state.input, state.lineSets, state.result);
  state.tempScatter = TempScatterAfter(state.tempScatter, state.result.scatterCount);
}

}  // namespace sv
