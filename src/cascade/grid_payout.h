#pragma once
// Evaluation of the cascading slot's 5 x 3 grid: the scatter count and every active payline read
// from the left or from the right, wilds substituting, paid by the line symbol's own pays for two
// to five matching cells. Pure functions over plain values, shared by the machine and the math.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sv {

inline constexpr int kGridColumns = 5;
inline constexpr int kGridRows = 3;                        // row 0 at the top
inline constexpr int kGridCells = kGridColumns * kGridRows;  // cell 3 x column + row
inline constexpr int kMaxGridLines = 64;                   // fixed capacity of a GridResult

inline constexpr int GridCell(int column, int row) { return kGridRows * column + row; }

// IconInfo.IconType values as the grid acts on them.
inline constexpr int32_t kGridNormal = 0, kGridBonus = 1, kGridScatter = 2, kGridWild = 3;

// What the evaluation and the draws need of each symbol, by symbol ID.
struct GridSymbols {
  std::vector<int32_t> types;               // IconInfo.IconType value
  std::vector<int> frequencies;             // IconInfo.Frequency value (0 MostCommon .. 3 Rare)
  std::vector<std::array<float, 4>> pays;   // xTwo, xThree, xFour, xFive per coin of bet per line
  int count() const { return static_cast<int>(types.size()); }
};

using GridLineRows = std::array<int32_t, kGridColumns>;  // the row a payline crosses per column
using GridFace = std::array<int32_t, kGridCells>;        // symbol ID by cell index

struct GridInput {
  GridFace faceIcons{};
  std::span<const GridLineRows> lines;  // every payline; the first lineCount are active
  int lineCount = 0;
  float betPerLine = 1;
  bool fromRight = false;               // PayoutOrder.fromRight
};

// One payline's verdict, as the machine stores it in its LineInfo and PayoutInfo.
struct GridLineResult {
  float winningValue = 0;                   // coins, 0 for none
  bool winner = false;
  int32_t ID = 0;                           // the line's symbol
  int32_t amount = 0;                       // matching cells in reading order
  int32_t winningCount = 0;                 // used entries of winningIconIDs
  std::array<int32_t, kGridColumns> winningIconIDs{};  // rows of the winning cells, reading order
};

struct GridResult {
  std::array<GridLineResult, kMaxGridLines> lines{};  // one per payline, active or not
  int lineTotal = 0;                                  // paylines written into `lines`
  int scatterCount = 0;                               // cells holding a Scatter symbol
  float payTotal = 0;                                 // the positive line values added in order
};

// The active paylines of an input grouped by the cells they cross, so that a face is read for
// all lines at once: bit a of crossing[k][r] is set when line a's k-th cell in reading order lies
// in row r. Built once for callers that evaluate many faces on the same lines.
struct GridLineSets {
  std::array<std::array<uint64_t, kGridRows>, kGridColumns> crossing{};
  // The same by a set of rows (bit r: row r): the lines whose k-th cell lies in one of them.
  std::array<std::array<uint64_t, 1u << kGridRows>, kGridColumns> crossingRows{};
  std::array<uint8_t, kMaxGridLines> firstCell{};  // each line's first cell in reading order
  // What the sets were built from; the lines themselves are not expected to change in place.
  const GridLineRows* lines = nullptr;
  size_t lineTotal = 0;
  int lineCount = 0;
  bool fromRight = false;

  bool BuiltFor(const GridInput& input) const {
    return lines == input.lines.data() && lineTotal == input.lines.size() && lineCount == input.lineCount &&
           fromRight == input.fromRight;
  }
};
GridLineSets MakeGridLineSets(const GridInput& input);

// Evaluates every payline of `input` (at most kMaxGridLines; inactive lines are cleared).
// Every face ID must be a symbol of `symbols`, every line row 0 .. 2.
void EvaluateGrid(const GridSymbols& symbols, const GridInput& input, GridResult& result);
// The same with the line sets already built for `input` (sets.BuiltFor(input)).
void EvaluateGrid(const GridSymbols& symbols, const GridInput& input, const GridLineSets& sets,
                  GridResult& result);

// What a face pays and which cells its winning lines cover, without the per-line records: the
// simulator's evaluation, by the same rules and in the same order as EvaluateGrid.
struct GridWins {
  float payTotal = 0;          // as GridResult.payTotal
  int scatterCount = 0;        // as GridResult.scatterCount
  uint16_t winningCells = 0;   // bit c: cell c is a winning cell of some winning line
};
// What EvaluateGridWins reads besides the face and the line sets, made once for many faces at one
// bet: what a line of n matching cells of each symbol wins, and the cells of each line's first n.
struct GridWinTables {
  struct Pay {
    float value = 0;  // coins
    bool winner = false;
  };
  std::vector<Pay> pays;  // symbol ID x (kGridColumns + 1) + matching cells
  // Bit c of leadingCells[a][n]: cell c is one of line a's first n cells in reading order.
  std::array<std::array<uint16_t, kGridColumns + 1>, kMaxGridLines> leadingCells{};
  // The symbols that are wilds and those that are scatters, to find them on a face by symbol.
  std::vector<int32_t> wilds, scatters;

  const Pay& PayOf(int32_t id, int32_t amount) const {
    return pays[static_cast<size_t>(id * (kGridColumns + 1) + amount)];
  }
};
GridWinTables MakeGridWinTables(const GridSymbols& symbols, const GridInput& input);
// `tables` made for the same symbols, lines, direction and bet as `input`.
void EvaluateGridWins(const GridSymbols& symbols, const GridInput& input, const GridLineSets& sets,
                      const GridWinTables& tables, GridWins& wins);

// The pending free spins after an evaluation with `scatterCount` scatters: n x (n - 2) from
// three scatters on, otherwise the pending value stays.
inline int32_t TempScatterAfter(int32_t tempScatter, int scatterCount) {
  return scatterCount > 2 ? scatterCount * (scatterCount - 2) : tempScatter;
}

// The column of the k-th cell in reading order.
inline int ReadingColumn(int k, bool fromRight) { return fromRight ? kGridColumns - 1 - k : k; }

}  // namespace sv
