#include "cascade/grid_payout.h"

#include <algorithm>
#include <bit>

namespace sv {
namespace {

// What one evaluation reads of every cell: its symbol and that symbol's type.
struct GridCells {
  const GridFace& ids;
  std::array<int32_t, kGridCells> types;

  bool IsWild(int cell) const { return types[cell] == kGridWild; }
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
    const bool match = grid.ids[cell] == id || grid.IsWild(cell);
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
    if (grid.IsWild(cell)) {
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
  while (amount < kGridColumns && (grid.ids[cells[amount]] == id || grid.IsWild(cells[amount])))
    ++amount;
  return amount;
}

// A candidate line's symbol and matching cells: read cell by cell when it starts on a wild,
// otherwise from the reach of every line.
struct LineRead {
  int32_t ID = 0;
  int32_t amount = 1;
};

[[gnu::always_inline]] inline LineRead ReadCandidate(const GridCells& grid, const GridLineSets& sets, const LineReach& reach,
                       const GridLineRows& rows, int a) {
  LineRead read;
  if ((reach.wildFirst >> a) & 1) {
    const ReadingCells cells = CellsInReadingOrder(rows, sets.fromRight);
    read.ID = SymbolAfterWild(grid, cells);
    read.amount = MatchCount(grid, cells, read.ID);
    return read;
  }
  read.ID = grid.ids[sets.firstCell[a]];
  for (int k = 1; k < kGridColumns; ++k) read.amount += static_cast<int32_t>((reach.reach[k] >> a) & 1);
  return read;
}

// Whether a line of `amount` cells of `id` wins, and what: two or more cells by the symbol's own
// pays; Scatter and Bonus lines pay nothing, and two cells win only when their pay is positive.
struct LinePay {
  bool winner = false;
  float value = 0;
};

LinePay PayOf(const GridSymbols& symbols, const LineRead& read, float betPerLine) {
  if (read.amount < 2) return {};
  const int32_t type = symbols.types[read.ID];
  if (type != kGridNormal && type != kGridWild) return {};
  const float pay = symbols.pays[read.ID][read.amount - 2];
  if (read.amount == 2 && !(pay > 0)) return {};
  return {true, pay * betPerLine};
}

// Hands `visit(a, read)` every active line that can win — it matches its second cell or starts on
// a wild — in line order, so that pays add up in order.
template <typename Visit>
void ForEachCandidateLine(const GridCells& grid, const GridInput& input, const GridLineSets& sets, uint64_t active,
                          Visit&& visit) {
  const LineReach reach = ReachOfEveryLine(sets, grid, active);
  for (uint64_t candidates = (reach.reach[1] | reach.wildFirst) & active; candidates != 0;
       candidates &= candidates - 1) {
    const int a = std::countr_zero(candidates);
    visit(a, ReadCandidate(grid, sets, reach, input.lines[a], a));
  }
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
  // Every active line holds its first symbol once; only the candidates are read further.
  for (int a = 0; a < result.lineTotal; ++a) {
    GridLineResult line;
    if (a < activeCount) {
      line.ID = grid.ids[sets.firstCell[a]];
      line.amount = 1;
    }
    result.lines[a] = line;
  }
  float payTotal = 0;
  ForEachCandidateLine(grid, input, sets, FirstLines(activeCount), [&](int a, const LineRead& read) {
    GridLineResult& line = result.lines[a];
    line.ID = read.ID;
    line.amount = read.amount;
    const LinePay pay = PayOf(symbols, read, input.betPerLine);
    if (!pay.winner) return;
    line.winningValue = pay.value;
    line.winner = true;
    line.winningCount = read.amount;
    for (int k = 0; k < read.amount; ++k) line.winningIconIDs[k] = input.lines[a][ReadingColumn(k, input.fromRight)];
    if (pay.value > 0) payTotal += pay.value;
  });
  result.payTotal = payTotal;
}

GridWinTables MakeGridWinTables(const GridSymbols& symbols, const GridInput& input) {
  GridWinTables tables;
  for (int32_t id = 0; id < symbols.count(); ++id)
    for (int32_t amount = 0; amount <= kGridColumns; ++amount) {
      const LinePay pay = PayOf(symbols, {id, amount}, input.betPerLine);
      tables.pays.push_back({pay.value, pay.winner});
    }
  const int total = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  for (int a = 0; a < total; ++a)
    for (int n = 1; n <= kGridColumns; ++n) {
      const int column = ReadingColumn(n - 1, input.fromRight);
      tables.leadingCells[a][n] =
          static_cast<uint16_t>(tables.leadingCells[a][n - 1] | 1u << GridCell(column, input.lines[a][column]));
    }
  return tables;
}

void EvaluateGridWins(const GridSymbols& symbols, const GridInput& input, const GridLineSets& sets,
                      const GridWinTables& tables, GridWins& wins) {
  const GridCells grid = ReadCells(symbols, input.faceIcons, wins.scatterCount);
  const int lineTotal = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  float payTotal = 0;
  uint16_t cells = 0;
  // Which candidates win is random: no branch on it.
  ForEachCandidateLine(grid, input, sets, FirstLines(std::clamp(input.lineCount, 0, lineTotal)),
                       [&](int a, const LineRead& read) {
                         const GridWinTables::Pay& pay = tables.PayOf(read.ID, read.amount);
                         cells |= tables.leadingCells[a][read.amount] & (0u - static_cast<uint16_t>(pay.winner));
                         payTotal += pay.value > 0 ? pay.value : 0.f;
                       });
  wins.payTotal = payTotal;
  wins.winningCells = cells;
}

}  // namespace sv
