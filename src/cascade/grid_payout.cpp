#include "cascade/grid_payout.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sv {
namespace {

// What one evaluation reads of the face: its symbols, their types, and which cells hold a wild.
struct GridCells {
  const GridFace& ids;
  const std::vector<int32_t>& typeOf;  // by symbol ID
  uint32_t wilds = 0;                  // bit c: cell c holds a wild

  int32_t TypeAt(int cell) const { return typeOf[static_cast<size_t>(ids[cell])]; }
  bool IsWild(int cell) const { return ((wilds >> cell) & 1) != 0; }
};

uint64_t Bit(int a) { return uint64_t{1} << a; }

// The first `count` lines.
uint64_t FirstLines(int count) { return count >= 64 ? ~uint64_t{0} : Bit(count) - 1; }

// Four cells' symbols side by side: the compiler turns operations on them into vector instructions.
using FourCells = int32_t __attribute__((vector_size(16)));

FourCells FourCellsFrom(const GridFace& ids, int first) {
  FourCells cells;
  std::memcpy(&cells, ids.data() + first, sizeof cells);
  return cells;
}

// Bit c set: cell c holds `id`. The reach of every line asks this once per starting row; read
// cell by cell, with a branch on every random match, it was the larger part of an evaluation.
uint32_t CellsHolding(const GridFace& ids, int32_t id) {
  static_assert(kGridCells == 15);
  const FourCells wanted = FourCells{} + id;
  // Each lane keeps its cell's bit where it holds `id`; the last four are cells 11 .. 14 (cell 11
  // once more) so that no read passes the face.
  const FourCells bits = ((FourCellsFrom(ids, 0) == wanted) & FourCells{1 << 0, 1 << 1, 1 << 2, 1 << 3}) |
                         ((FourCellsFrom(ids, 4) == wanted) & FourCells{1 << 4, 1 << 5, 1 << 6, 1 << 7}) |
                         ((FourCellsFrom(ids, 8) == wanted) & FourCells{1 << 8, 1 << 9, 1 << 10, 1 << 11}) |
                         ((FourCellsFrom(ids, 11) == wanted) & FourCells{1 << 11, 1 << 12, 1 << 13, 1 << 14});
  return static_cast<uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
}

// The cells holding any of `symbols`.
uint32_t CellsHoldingAny(const GridFace& ids, const std::vector<int32_t>& symbols) {
  uint32_t cells = 0;
  for (const int32_t id : symbols) cells |= CellsHolding(ids, id);
  return cells;
}

// How many cells a set holds. Added up in place: std::popcount is a library call on processors
// the build does not assume a population-count instruction for, and it showed in the profile.
int CellCount(uint32_t cells) {
  cells = cells - ((cells >> 1) & 0x5555u);
  cells = (cells & 0x3333u) + ((cells >> 2) & 0x3333u);
  cells = (cells + (cells >> 4)) & 0x0F0Fu;
  return static_cast<int>((cells + (cells >> 8)) & 0x1Fu);
}

// The three cells of `column` out of a set of cells, as a row set (bit r: row r).
uint32_t RowsOf(uint32_t cells, int column) { return (cells >> GridCell(column, 0)) & ((1u << kGridRows) - 1); }

// Which lines read at least k + 1 matching cells (reach[0] holds every line that starts on a
// symbol), and which lines start on a wild and need the wild's search for their symbol.
struct LineReach {
  std::array<uint64_t, kGridColumns> reach{};
  uint64_t wildFirst = 0;
};

// The lines starting in each row of the first column run on together while their next cell holds
// the row's symbol or a wild, read from one set of the cells that do. No early stop: where a run
// ends is random, and the branch cost more than the steps it saves.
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
    const uint32_t matching = CellsHolding(grid.ids, grid.ids[cell]) | grid.wilds;
    for (int k = 1; k < kGridColumns; ++k) {
      run &= sets.crossingRows[k][RowsOf(matching, ReadingColumn(k, sets.fromRight))];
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
    const int32_t type = grid.TypeAt(cells[k]);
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

// Hands `visit(a, read)` each line of `candidates` in line order, so that pays add up in order.
template <typename Visit>
void ForEachLineOf(uint64_t candidates, const GridCells& grid, const GridInput& input, const GridLineSets& sets,
                   const LineReach& reach, Visit&& visit) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const int a = std::countr_zero(candidates);
    visit(a, ReadCandidate(grid, sets, reach, input.lines[a], a));
  }
}

// The lines that can win: those that match their second cell or start on a wild.
uint64_t CandidateLines(const LineReach& reach) { return reach.reach[1] | reach.wildFirst; }

GridCells ReadCells(const GridSymbols& symbols, const GridFace& face, int& scatterCount) {
  GridCells grid{face, symbols.types};
  int scatters = 0;
  for (int cell = 0; cell < kGridCells; ++cell) {
    const int32_t type = grid.TypeAt(cell);
    grid.wilds |= static_cast<uint32_t>(type == kGridWild) << cell;
    scatters += type == kGridScatter ? 1 : 0;
  }
  scatterCount = scatters;
  return grid;
}

// The lines starting on a symbol that wins with two cells (a line of two can win only then).
uint64_t LinesPayingForTwo(const GridFace& face, const GridLineSets& sets, const GridWinTables& tables) {
  const int first = ReadingColumn(0, sets.fromRight);
  uint64_t lines = 0;
  for (int row = 0; row < kGridRows; ++row)
    lines |= sets.crossing[0][row] & (0 - static_cast<uint64_t>(tables.PayOf(face[GridCell(first, row)], 2).winner));
  return lines;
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
  // Each row set is a smaller one plus its lowest row.
  for (int k = 0; k < kGridColumns; ++k)
    for (uint32_t rows = 1; rows < sets.crossingRows[k].size(); ++rows)
      sets.crossingRows[k][rows] = sets.crossingRows[k][rows & (rows - 1)] | sets.crossing[k][std::countr_zero(rows)];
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
  const LineReach reach = ReachOfEveryLine(sets, grid, FirstLines(activeCount));
  ForEachLineOf(CandidateLines(reach), grid, input, sets, reach, [&](int a, const LineRead& read) {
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
  for (int32_t id = 0; id < symbols.count(); ++id) {
    if (symbols.types[id] == kGridWild) tables.wilds.push_back(id);
    if (symbols.types[id] == kGridScatter) tables.scatters.push_back(id);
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
  // The face's wilds and scatters found by symbol: fewer steps than a type for every cell.
  const GridCells grid{input.faceIcons, symbols.types, CellsHoldingAny(input.faceIcons, tables.wilds)};
  wins.scatterCount = CellCount(CellsHoldingAny(input.faceIcons, tables.scatters));
  const int lineTotal = std::min(static_cast<int>(input.lines.size()), kMaxGridLines);
  const LineReach reach = ReachOfEveryLine(sets, grid, FirstLines(std::clamp(input.lineCount, 0, lineTotal)));
  // Only winners count here, and a line of two wins only on a symbol with a pay for two: most
  // lines that match their second cell stop at two and need no reading.
  const uint64_t candidates =
      reach.reach[2] | reach.wildFirst | (reach.reach[1] & LinesPayingForTwo(input.faceIcons, sets, tables));
  float payTotal = 0;
  uint16_t cells = 0;
  // Which candidates win is random: no branch on it.
  ForEachLineOf(candidates, grid, input, sets, reach, [&](int a, const LineRead& read) {
    const GridWinTables::Pay& pay = tables.PayOf(read.ID, read.amount);
    cells |= tables.leadingCells[a][read.amount] & (0u - static_cast<uint16_t>(pay.winner));
    payTotal += pay.value > 0 ? pay.value : 0.f;
  });
  wins.payTotal = payTotal;
  wins.winningCells = cells;
}

}  // namespace sv
