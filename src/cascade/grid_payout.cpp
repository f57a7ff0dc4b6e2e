#include "cascade/grid_payout.h"

#include <algorithm>

namespace sv {
namespace {

// The line's cells in reading order.
struct LineCells {
  std::array<int32_t, kGridColumns> ids;
  std::array<int32_t, kGridColumns> types;
};

// The line symbol: the first cell's, or when it is a wild, the first Normal cell after it; a
// Scatter, or a wild in the last cell, keeps the wild; Wild and Bonus cells are passed over, and a
// search that runs out leaves the first symbol of the list.
int32_t LineSymbol(const LineCells& c) {
  if (c.types[0] != kGridWild) return c.ids[0];
  for (int k = 1; k < kGridColumns; ++k) {
    if (c.types[k] == kGridNormal) return c.ids[k];
    if (c.types[k] == kGridScatter) return c.ids[0];
    if (k == kGridColumns - 1 && c.types[k] == kGridWild) return c.ids[0];
  }
  return 0;
}

// The first cell plus the following cells, in order, that hold the symbol or a wild.
int32_t MatchCount(const LineCells& c, int32_t id) {
  int32_t amount = 1;
  while (amount < kGridColumns && (c.ids[amount] == id || c.types[amount] == kGridWild)) ++amount;
  return amount;
}

void EvaluateLine(const GridSymbols& symbols, const GridInput& input, const GridLineRows& rows,
                  const std::array<int32_t, kGridCells>& cellTypes, GridLineResult& line) {
  LineCells cells;
  std::array<int32_t, kGridColumns> readRows;
  for (int k = 0; k < kGridColumns; ++k) {
    const int column = ReadingColumn(k, input.fromRight);
    const int cell = GridCell(column, rows[column]);
    cells.ids[k] = input.faceIcons[cell];
    cells.types[k] = cellTypes[cell];
    readRows[k] = rows[column];
  }
  line.ID = LineSymbol(cells);
  line.amount = MatchCount(cells, line.ID);
  const int32_t type = symbols.types[line.ID];
  if (type != kGridNormal && type != kGridWild) return;
  if (line.amount < 2) return;
  const float pay = symbols.pays[line.ID][line.amount - 2];
  if (line.amount == 2 && !(pay > 0)) return;
  line.winningValue = pay * input.betPerLine;
  line.winner = true;
  line.winningCount = line.amount;
  std::copy_n(readRows.begin(), line.amount, line.winningIconIDs.begin());
}

}  // namespace

void EvaluateGrid(const GridSymbols& symbols, const GridInput& input, GridResult& result) {
  std::array<int32_t, kGridCells> cellTypes;
  result.scatterCount = 0;
  for (int cell = 0; cell < kGridCells; ++cell) {
    cellTypes[cell] = symbols.types[input.faceIcons[cell]];
    result.scatterCount += cellTypes[cell] == kGridScatter ? 1 : 0;
  }
  result.lineTotal = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  result.payTotal = 0;
  for (int a = 0; a < result.lineTotal; ++a) {
    GridLineResult& line = result.lines[a];
    line = GridLineResult{};
    if (a >= input.lineCount) continue;
    EvaluateLine(symbols, input, input.lines[a], cellTypes, line);
    if (line.winningValue > 0) result.payTotal += line.winningValue;
  }
}

}  // namespace sv
