/*
 * Checks how a grid of five columns and three rows is paid: which symbol a line counts as, how
 * long its run is, what it wins, and how many free spins scatters give. Hand-made faces pin down
 * the single rules. Random faces then go through a plain reader written here, through EvaluateGrid
 * and through the simulator's EvaluateGridWins, and all must agree, so a change to the rules has
 * to be made in each of them.
 */
#include "cascade/grid_payout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cascade/grid_refill.h"
#include "grid_symbols.h"
#include "platform/random.h"

namespace sv {
namespace {

using namespace test;

// A face with `line` along the middle row; the other rows hold Z, which the line never reads.
GridFace FaceWithMiddleRow(const std::array<int32_t, 5>& line) {
  GridFace face;
  face.fill(Z);
  for (int c = 0; c < kGridColumns; ++c) face[GridCell(c, 1)] = line[c];
  return face;
}

constexpr GridLineRows kMiddle = {1, 1, 1, 1, 1};

// One face and what its line must report. The run length is expected for losing lines too, and
// value is the pay per coin times 2: four N7 pay 4 per coin, so 8.
struct LineCase {
  const char* name;
  std::array<int32_t, 5> cells;  // columns 0 to 4
  bool fromRight;
  int32_t id, amount;
  float value;  // at 2 coins per line
  bool winner;
};

TEST(GridPayoutTest, ReadsOneLineByTheRules) {
  const GridSymbols symbols = TestSymbols();
  const std::vector<LineCase> cases = {
      {"W W N7 N7 X: N7 with four matches", {W, W, N7, N7, X}, false, N7, 4, 8, true},
      {"W S N7 N7 N7: the wild alone", {W, S, N7, N7, N7}, false, W, 1, 0, false},
      {"five wilds pay the wild's five", {W, W, W, W, W}, false, W, 5, 100, true},
      {"a first scatter never pays", {S, N7, N7, N7, N7}, false, S, 1, 0, false},
      {"a scatter first pays nothing even with wilds after", {S, W, W, W, W}, false, S, 5, 0, false},
      {"two with a pay for two", {N7, N7, X, X, X}, false, N7, 2, 2, true},
      {"two with xTwo 0 is no winner", {X, X, N7, N7, N7}, false, X, 2, 0, false},
      {"three with xThree 0 wins and pays 0", {Z, Z, Z, N7, N7}, false, Z, 3, 0, true},
      {"wilds then bonus cells: passed over to the normal one", {W, B, X, X, N7}, false, X, 1, 0, false},
      {"a search that runs out keeps symbol 0", {W, W, W, W, B}, false, N7, 4, 8, true},
      {"a wild in the last cell ends the search on the wild", {W, B, B, B, W}, false, W, 1, 0, false},
      {"bonus symbols never pay", {B, B, B, B, B}, false, B, 5, 0, false},
      {"from the right: column 4 leftwards", {X, X, N7, N7, N7}, true, N7, 3, 4, true},
      {"from the right: wild search runs leftwards", {N7, X, W, W, W}, true, X, 4, 4, true},
      {"from the right: a scatter in column 4 never pays", {N7, N7, N7, N7, S}, true, S, 1, 0, false},
  };
  for (const LineCase& c : cases) {
    GridInput input;
    input.faceIcons = FaceWithMiddleRow(c.cells);
    input.lines = std::span<const GridLineRows>(&kMiddle, 1);
    input.lineCount = 1;
    input.betPerLine = 2;
    input.fromRight = c.fromRight;
    GridResult result;
    EvaluateGrid(symbols, input, result);
    const GridLineResult& line = result.lines[0];
    EXPECT_EQ(line.ID, c.id) << c.name;
    EXPECT_EQ(line.amount, c.amount) << c.name;
    EXPECT_FLOAT_EQ(line.winningValue, c.value) << c.name;
    EXPECT_EQ(line.winner, c.winner) << c.name;
    // A losing line keeps its run length in amount but reports no winning cells.
    EXPECT_EQ(line.winningCount, c.winner ? c.amount : 0) << c.name;
    EXPECT_FLOAT_EQ(result.payTotal, c.value) << c.name;
  }
}

TEST(GridPayoutTest, WinningRowsFollowTheReadingOrder) {
  // A V-shaped line holding X X N7 N7 N7: from the left X X pays nothing; from the right the
  // three N7 win, their rows listed from column 4 leftwards.
  const GridSymbols symbols = TestSymbols();
  // The row for each column: top, middle, bottom, middle, top.
  const GridLineRows vShape = {0, 1, 2, 1, 0};
  GridInput input;
  input.faceIcons.fill(Z);
  for (int c = 0; c < kGridColumns; ++c) input.faceIcons[GridCell(c, vShape[c])] = c < 2 ? X : N7;
  input.lines = std::span<const GridLineRows>(&vShape, 1);
  input.lineCount = 1;
  GridResult result;
  EvaluateGrid(symbols, input, result);
  EXPECT_FALSE(result.lines[0].winner);
  input.fromRight = true;
  // The same result object is used again, so the second evaluation must replace what the first one
  // left in it.
  EvaluateGrid(symbols, input, result);
  const GridLineResult& line = result.lines[0];
  ASSERT_TRUE(line.winner);
  ASSERT_EQ(line.winningCount, 3);
  EXPECT_EQ(line.winningIconIDs[0], 0);  // column 4
  EXPECT_EQ(line.winningIconIDs[1], 1);  // column 3
  EXPECT_EQ(line.winningIconIDs[2], 2);  // column 2
}

TEST(GridPayoutTest, OnlyActiveLinesAreReadAndPaysAddUp) {
  const GridSymbols symbols = TestSymbols();
  const std::vector<GridLineRows> lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
  GridFace face;
  face.fill(N7);  // every line: five N7 = 8 per coin
  GridInput input;
  input.faceIcons = face;
  input.lines = lines;
  input.betPerLine = 0.5f;
  // Five N7 pay 8 per coin, which at half a coin is 4 for each active line: 0, 4, 8 and 12 in
  // turn.
  for (int active = 0; active <= 3; ++active) {
    input.lineCount = active;
    GridResult result;
    EvaluateGrid(symbols, input, result);
    // Inactive lines still get a record, so the total stays 3 whatever the active count.
    EXPECT_EQ(result.lineTotal, 3);
    EXPECT_FLOAT_EQ(result.payTotal, 4.0f * active) << active;
    for (int a = 0; a < 3; ++a) EXPECT_EQ(result.lines[a].winner, a < active) << active << " line " << a;
  }
}

// The rules read cell by cell, one line at a time, as a check on the evaluation that reads every
// line at once.
GridLineResult ReadLineCellByCell(const GridSymbols& symbols, const GridInput& input, const GridLineRows& rows) {
  // These arrays follow the reading order and not the columns: from the right, position 0 is
  // column 4. After this step the rules need no case for the direction.
  std::array<int32_t, kGridColumns> ids{}, types{}, readRows{};
  for (int k = 0; k < kGridColumns; ++k) {
    const int column = input.fromRight ? kGridColumns - 1 - k : k;
    ids[k] = input.faceIcons[3 * column + rows[column]];
    types[k] = symbols.types[ids[k]];
    readRows[k] = rows[column];
  }
  GridLineResult line;
  line.ID = ids[0];
  // A leading wild takes the first normal symbol after it. A scatter met before that, or a wild in
  // the last cell, makes the line count as the wild itself, while other types are passed over. If
  // the search runs out, symbol 0 stays: W W W W B reads as four of symbol 0.
  if (types[0] == kGridWild) {
    line.ID = 0;
    for (int k = 1; k < kGridColumns; ++k) {
      if (types[k] == kGridNormal) { line.ID = ids[k]; break; }
      if (types[k] == kGridScatter || (k == kGridColumns - 1 && types[k] == kGridWild)) { line.ID = ids[0]; break; }
    }
  }
  // The first cell always counts, and wilds extend the run. In W B X X N7 the line counts as X,
  // but B is neither X nor wild, so the run stops at 1.
  line.amount = 1;
  while (line.amount < kGridColumns && (ids[line.amount] == line.ID || types[line.amount] == kGridWild)) ++line.amount;
  const int32_t type = symbols.types[line.ID];
  // The length test also protects the lookup below, where a run of 1 would give the index -1.
  const bool pays = (type == kGridNormal || type == kGridWild) && line.amount >= 2;
  const float pay = pays ? symbols.pays[line.ID][line.amount - 2] : 0;
  // A run of two wins only if it has a pay, whereas three or more win even with a pay of 0, so
  // their cells are still marked.
  if (!pays || (line.amount == 2 && !(pay > 0))) return line;
  line.winningValue = pay * input.betPerLine;
  line.winner = true;
  line.winningCount = line.amount;
  for (int k = 0; k < line.amount; ++k) line.winningIconIDs[k] = readRows[k];
  return line;
}

// The test symbols with Q a second wild and the last symbol a second scatter: the simulator's
// evaluation finds wilds and scatters by symbol, so it must find every one of them.
GridSymbols TwoWildsAndTwoScatters() {
  GridSymbols s = TestSymbols();
  s.types[Q] = kGridWild;
  s.types[kNeverDrawn] = kGridScatter;
  return s;
}

TEST(GridPayoutTest, EveryLineReadsAsItsCellsDoOnRandomFaces) {
  // Faces drawn from all eight test symbols (a wild or a scatter in about one cell of four, and in
  // one of two with two of each), on random lines, in both directions, with some lines inactive,
  // and more lines than a result holds.
  Random random(7);
  // The pairs cover all lines active, some, none, a single line, and more lines than a result can
  // hold, with the active count both at and below the number of lines.
  const struct {
    int lines, active;
  } shapes[] = {{20, 20}, {20, 7}, {20, 0}, {1, 1}, {70, 70}, {70, 66}};
  const GridSymbols symbolSets[] = {TestSymbols(), TwoWildsAndTwoScatters()};
  for (const GridSymbols& symbols : symbolSets) {
    const std::string set = symbols.types[Q] == kGridWild ? " (two wilds, two scatters)" : "";
    for (const auto& shape : shapes) {
      std::vector<GridLineRows> lines(static_cast<size_t>(shape.lines));
      // The upper bound of Range is left out, so the rows are 0 to 2 and, further down, the IDs
      // stay within the symbol table.
      for (GridLineRows& rows : lines)
        for (int32_t& row : rows) row = random.Range(0, kGridRows);
      for (const bool fromRight : {false, true}) {
        GridInput input;
        input.lines = lines;
        input.lineCount = shape.active;
        input.betPerLine = 1.5f;
        input.fromRight = fromRight;
        // Both helpers are built before a face is filled in and serve all 2000 of them, so they
        // may depend on the lines, active count, bet, direction and symbols but not on the face.
        const GridLineSets sets = MakeGridLineSets(input);
        const GridWinTables tables = MakeGridWinTables(symbols, input);
        for (int face = 0; face < 2000; ++face) {
          for (int32_t& id : input.faceIcons) id = random.Range(0, symbols.count());
          GridResult result;
          EvaluateGrid(symbols, input, sets, result);
          float payTotal = 0;
          for (int a = 0; a < result.lineTotal; ++a) {
            const GridLineResult expected =
                a < shape.active ? ReadLineCellByCell(symbols, input, lines[a]) : GridLineResult{};
            const GridLineResult& line = result.lines[a];
            ASSERT_TRUE(line.ID == expected.ID && line.amount == expected.amount && line.winner == expected.winner &&
                        line.winningValue == expected.winningValue && line.winningCount == expected.winningCount &&
                        line.winningIconIDs == expected.winningIconIDs)
                << "line " << a << " of " << shape.lines << (fromRight ? " from the right" : "") << ", face " << face
                << set;
            if (expected.winningValue > 0) payTotal += expected.winningValue;
          }
          ASSERT_EQ(result.lineTotal, std::min(shape.lines, kMaxGridLines));
          // Exact equality holds for these floats because the sum above adds the positive line
          // pays in line order; adding them in another order could round differently.
          ASSERT_EQ(result.payTotal, payTotal);
          // The simulator's evaluation: the same pay, scatters and winning cells without the records.
          GridWins wins;
          EvaluateGridWins(symbols, input, sets, tables, wins);
          GridMarks marks{};
          MarkWinningCells(result, fromRight, marks);
          uint16_t marked = 0;
          // Packs the marks into one number with a bit for each cell, so cell 4 sets the value 16.
          // The 15 cells fit into 16 bits.
          for (int cell = 0; cell < kGridCells; ++cell) marked |= static_cast<uint16_t>(marks[cell] ? 1u << cell : 0);
          ASSERT_TRUE(wins.payTotal == result.payTotal && wins.scatterCount == result.scatterCount &&
                      wins.winningCells == marked)
              << shape.lines << " lines" << (fromRight ? " from the right" : "") << ", face " << face << set;
        }
      }
    }
  }
}

// From three scatters on, n of them give n x (n - 2) free spins: 3, 8, 15, and 195 for a full
// grid. That number replaces the pending one, so 8 pending and three scatters give 3 and not 11;
// with fewer than three the pending number stays.
TEST(GridPayoutTest, ScattersAwardFreeSpinsFromThreeOn) {
  const struct {
    int32_t pending;
    int scatters;
    int32_t expected;
  } cases[] = {{0, 0, 0}, {0, 2, 0}, {5, 2, 5}, {0, 3, 3}, {0, 4, 8}, {8, 3, 3}, {0, 5, 15}, {0, 15, 195}};
  const GridSymbols symbols = TestSymbols();
  for (const auto& c : cases) {
    GridInput input;
    input.faceIcons.fill(Z);
    // Steps of 7 around 15 cells visit each cell once before repeating (0, 7, 14, 6 and so on), so
    // the scatters never land on each other and the count is exact.
    for (int i = 0; i < c.scatters; ++i) input.faceIcons[(i * 7) % kGridCells] = S;
    GridResult result;
    // The input has no lines, so this also shows that scatters are counted without them.
    EvaluateGrid(symbols, input, result);
    EXPECT_EQ(result.scatterCount, c.scatters);
    EXPECT_EQ(TempScatterAfter(c.pending, result.scatterCount), c.expected) << c.scatters;
  }
}

}  // namespace
}  // namespace sv
