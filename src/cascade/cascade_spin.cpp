#include "cascade/cascade_spin.h"

namespace sv {

void EvaluateCascadeGrid(const GridSymbols& symbols, CascadeState& state) {
  GridFaceIcons(state.grid, state.input.faceIcons);
  EvaluateGrid(symbols, state.input, state.result);
  state.tempScatter = TempScatterAfter(state.tempScatter, state.result.scatterCount);
}

}  // namespace sv
