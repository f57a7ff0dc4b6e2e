#include "cascade/grid_payout.h"

#include <algorithm>
#include <bit>

namespace sv {
namespace {

// What one evaluation reads of every cell: its symbol and that symbol's type.
struct GridCells {
  const GridFace& ids;
  std::array<int32_t, kGridCells> types;
};

uint64_t Bit(int a) { return uint64_t{1} << a; }

// The first `count` lines.
uint64_t FirstLines(int count) { return count >= 64 ? ~uint64_t{0} : Bit(count) - 1; }

// The lines, among `lines`, whose k-th cell in reading order holds `id` or a wild.
uint64_t LinesMatchingAt(const GridLineSets& sets, const GridCells& grid, int k, int32_t id, uint64_t lines) {
  const int column = ReadingColumn(k, sets.fromRight);
  uint64_t matching = 0;
  for (int row = 0; row < kGridRows; ++row) {
    const int cell = GridCell(column, row);
    const bool match = grid.ids[cell] == id || grid.types[cell] == kGridWild;
    matching |= sets.crossing[k][row] & (match ? ~uint64_t{0} : 0);
  }
  return matching & lines;
}

// Which lines read at least k + 1 matching cells (reach[0] holds every line that starts on a
// symbol), and which lines start on a wild and need the wild's search for their symbol.
struct LineReach {
  std::array<uint64_t, kGridColumns> reach{};
  uint64_t wildFirst = 0;
};

LineReach ReachOfEveryLine(const GridLineSets& sets, const GridCells& grid, uint64_t active) {
  LineReach r;
  const int first = ReadingColumn(0, sets.fromRight);
  for (int row = 0; row < kGridRows; ++row) {
    uint64_t run = sets.crossing[0][row] & active;
    if (run == 0) continue;
    const int cell = GridCell(first, row);
    if (grid.types[cell] == kGridWild) {
      r.wildFirst |= run;
      continue;
    }
    r.reach[0] |= run;
    for (int k = 1; k < kGridColumns && run != 0; ++k) {
      run = LinesMatchingAt(sets, grid, k, grid.ids[cell], run);
      r.reach[k] |= run;
    }
  }
  return r;
}

// A payline's cells in reading order.
using ReadingCells = std::array<int, kGridColumns>;

ReadingCells CellsInReadingOrder(const GridLineRows& rows, bool fromRight) {
  ReadingCells cells;
  for (int k = 0; k < kGridColumns; ++k) {
    const int column = ReadingColumn(k, fromRight);
    cells[k] = GridCell(column, rows[column]);
  }
  return cells;
}

// The symbol of a line whose first cell is a wild: the first Normal cell after it; a Scatter, or
// a wild in the last cell, keeps the wild; Wild and Bonus cells are passed over, and a search
// that runs out leaves the first symbol of the list.
int32_t SymbolAfterWild(const GridCells& grid, const ReadingCells& cells) {
  for (int k = 1; k < kGridColumns; ++k) {
    const int32_t type = grid.types[cells[k]];
    if (type == kGridNormal) return grid.ids[cells[k]];
    if (type == kGridScatter) return grid.ids[cells[0]];
    if (k == kGridColumns - 1 && type == kGridWild) return grid.ids[cells[0]];
  }
  return 0;
}

// The first cell plus the following cells, in order, that hold the symbol or a wild.
int32_t MatchCount(const GridCells& grid, const ReadingCells& cells, int32_t id) {
  int32_t amount = 1;
  while (amount < kGridColumns && (grid.ids[cells[amount]] == id || grid.types[cells[amount]] == kGridWild))
    ++amount;
  return amount;
}

// A line that starts on a wild, read cell by cell.
void ReadWildLine(const GridCells& grid, const GridLineRows& rows, bool fromRight, GridLineResult& line) {
  const ReadingCells cells = CellsInReadingOrder(rows, fromRight);
  line.ID = SymbolAfterWild(grid, cells);
  line.amount = MatchCount(grid, cells, line.ID);
}

// The matching cells of a line that starts on a symbol and matches at least its second cell.
int32_t RunLength(const LineReach& r, int a) {
  int32_t amount = 1;
  for (int k = 1; k < kGridColumns; ++k) amount += static_cast<int32_t>((r.reach[k] >> a) & 1);
  return amount;
}

// Pays a line of two or more matching cells by its symbol's pays; Scatter and Bonus lines pay
// nothing, and two cells win only when their pay is positive.
void PayLine(const GridSymbols& symbols, const GridInput& input, const GridLineRows& rows, GridLineResult& line) {
  if (line.amount < 2) return;
  const int32_t type = symbols.types[line.ID];
  if (type != kGridNormal && type != kGridWild) return;
  const float pay = symbols.pays[line.ID][line.amount - 2];
  if (line.amount == 2 && !(pay > 0)) return;
  line.winningValue = pay * input.betPerLine;
  line.winner = true;
  line.winningCount = line.amount;
  for (int k = 0; k < line.amount; ++k) line.winningIconIDs[k] = rows[ReadingColumn(k, input.fromRight)];
}

GridCells ReadCells(const GridSymbols& symbols, const GridFace& face, int& scatterCount) {
  GridCells grid{face, {}};
  int scatters = 0;
  for (int cell = 0; cell < kGridCells; ++cell) {
    grid.types[cell] = symbols.types[face[cell]];
    scatters += grid.types[cell] == kGridScatter ? 1 : 0;
  }
  scatterCount = scatters;
  return grid;
}

}  // namespace

GridLineSets MakeGridLineSets(const GridInput& input) {
  GridLineSets sets;
  sets.lines = input.lines.data();
  sets.lineTotal = input.lines.size();
  sets.lineCount = input.lineCount;
  sets.fromRight = input.fromRight;
  const int total = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  const int first = ReadingColumn(0, input.fromRight);
  for (int a = 0; a < total; ++a) {
    for (int k = 0; k < kGridColumns; ++k)
      sets.crossing[k][input.lines[a][ReadingColumn(k, input.fromRight)]] |= Bit(a);
    sets.firstCell[a] = static_cast<uint8_t>(GridCell(first, input.lines[a][first]));
  }
  return sets;
}

void EvaluateGrid(const GridSymbols& symbols, const GridInput& input, GridResult& result) {
  EvaluateGrid(symbols, input, MakeGridLineSets(input), result);
}

void EvaluateGrid(const GridSymbols& symbols, const GridInput& input, const GridLineSets& sets,
                  GridResult& result) {
  const GridCells grid = ReadCells(symbols, input.faceIcons, result.scatterCount);
  result.lineTotal = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  const int activeCount = std::clamp(input.lineCount, 0, result.lineTotal);
  const uint64_t active = FirstLines(activeCount);
  const LineReach reach = ReachOfEveryLine(sets, grid, active);
  // Every active line holds its first symbol once; only lines that match their second cell, or
  // start on a wild, can win and are read further, in line order so the pays add up in order.
  for (int a = 0; a < result.lineTotal; ++a) {
    GridLineResult line;
    if (a < activeCount) {
      line.ID = grid.ids[sets.firstCell[a]];
      line.amount = 1;
    }
    result.lines[a] = line;
  }
  float payTotal = 0;
  for (uint64_t candidates = (reach.reach[1] | reach.wildFirst) & active; candidates != 0;
       candidates &= candidates - 1) {
    const int a = std::countr_zero(candidates);
    GridLineResult& line = result.lines[a];
    const GridLineRows& rows = input.lines[a];
    if ((reach.wildFirst >> a) & 1)
      ReadWildLine(grid, rows, input.fromRight, line);
    else
      line.amount = RunLength(reach, a);
    PayLine(symbols, input, rows, line);
    if (line.winningValue > 0) payTotal += line.winningValue;
  }
  result.payTotal = payTotal;
}

}  // namespace sv
