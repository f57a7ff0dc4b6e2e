#include "cascade/grid_refill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_symbols.h"

namespace sv {
namespace {

using namespace test;

// Draws 100, 101, 102, ... so a test can tell which draw went where.
struct CountingDraw {
  int32_t next = 100;
  int calls = 0;
  int32_t operator()() {
    ++calls;
    return next++;
  }
};

// A column from the bottom: a number is a symbol ID, -1 an empty slot.
GridColumn Column(int32_t s0, int32_t s1, int32_t s2) {
  GridColumn c;
  const int32_t ids[3] = {s0, s1, s2};
  for (int s = 0; s < 3; ++s) c[s] = {ids[s] < 0 ? 0 : ids[s], ids[s] >= 0};
  return c;
}

TEST(GridRefillTest, RefillsAColumnAsTheMachineDoes) {
  // Draws at each visit: 100-102 at slot 0, 103-105 at slot 1, 106-108 at slot 2 (when visited).
  const struct {
    const char* name;
    GridColumn before;
    std::array<int32_t, 3> after;  // IDs from the bottom
    int draws;
  } cases[] = {
      {"full column: nothing moves, three visits", Column(1, 2, 3), {1, 2, 3}, 9},
      {"all empty: x y z of the first visit", Column(-1, -1, -1), {100, 101, 102}, 3},
      {"bottom empty: the middle falls, then the top, z of the middle visit on top", Column(-1, 2, 3), {2, 3, 105}, 9},
      {"bottom and middle empty: the top falls two, y and z above", Column(-1, -1, 3), {3, 101, 102}, 9},
      {"middle empty: the top falls one, z of the middle visit on top", Column(1, -1, 3), {1, 3, 105}, 9},
      {"middle and top empty: y and z of the middle visit", Column(1, -1, -1), {1, 104, 105}, 9},
      {"top empty: z of the top visit", Column(1, 2, -1), {1, 2, 108}, 9},
      {"bottom and top empty: middle falls, y z of the middle visit", Column(-1, 2, -1), {2, 104, 105}, 9},
  };
  for (const auto& c : cases) {
    Grid grid{};
    grid[0] = c.before;
    for (int col = 1; col < kGridColumns; ++col) grid[col] = Column(7, 7, 7);
    CountingDraw draw;
    RefillGrid(grid, draw);
    for (int s = 0; s < 3; ++s) {
      EXPECT_TRUE(grid[0][s].filled) << c.name << " slot " << s;
      EXPECT_EQ(grid[0][s].ID, c.after[s]) << c.name << " slot " << s;
    }
    // Every other column is full: three visits of three draws each.
    EXPECT_EQ(draw.calls, c.draws + 4 * 9) << c.name;
  }
}

TEST(GridRefillTest, OneVisitTellsWhatMovedAndWhatToWaitFor) {
  GridColumn column = Column(-1, -1, 5);  // a symbol falls from slot 2 to slot 0
  RefillStep step = RefillSlot(column, 0, 10, 11, 12);
  EXPECT_EQ(step.movedFrom, 2);
  EXPECT_EQ(step.movedTo, 0);
  EXPECT_EQ(column[0].ID, 5);  // it keeps its ID
  EXPECT_EQ(step.spawned, 0b110);
  EXPECT_EQ(column[1].ID, 11);
  EXPECT_EQ(column[2].ID, 12);
  EXPECT_EQ(step.next, 1);
  EXPECT_FALSE(step.waitsFrame);
  step = RefillSlot(column, 1, 20, 21, 22);
  EXPECT_EQ(step.movedFrom, -1);
  EXPECT_EQ(step.spawned, 0);
  EXPECT_TRUE(step.waitsFrame);
  step = RefillSlot(column, 2, 30, 31, 32);
  EXPECT_EQ(step.next, kNextColumn);
  EXPECT_TRUE(step.waitsFrame);
  EXPECT_EQ(column[2].ID, 12);
}

TEST(GridRefillTest, MarksFollowTheWinningLinesAndCellIndices) {
  GridResult result;
  result.lineTotal = 2;
  result.lines[0].winner = true;
  result.lines[0].winningCount = 3;
  result.lines[0].winningIconIDs = {2, 1, 0, 0, 0};
  result.lines[1].winningCount = 5;  // not a winner: no marks
  for (const bool fromRight : {false, true}) {
    GridMarks marks{};
    EXPECT_EQ(MarkWinningCells(result, fromRight, marks), 1);
    std::vector<int> marked;
    for (int cell = 0; cell < kGridCells; ++cell)
      if (marks[cell]) marked.push_back(cell);
    const std::vector<int> expected = fromRight ? std::vector<int>{6, 10, 14} : std::vector<int>{2, 4, 6};
    EXPECT_EQ(marked, expected) << fromRight;
  }
}

TEST(GridRefillTest, FaceCellsReadSlotsFromTheBottom) {
  Grid grid{};
  for (int c = 0; c < kGridColumns; ++c)
    for (int s = 0; s < 3; ++s) grid[c][s] = {10 * c + s, true};
  GridFace face;
  GridFaceIcons(grid, face);
  EXPECT_EQ(face[8], 20);  // column 2's bottom symbol (slot 0) sits at cell 3 x 2 + 2
  EXPECT_EQ(face[6], 22);  // its top symbol at row 0
  EXPECT_EQ(face[GridCell(4, 1)], 41);
  GridMarks marks{};
  marks[8] = true;
  ExplodeMarked(grid, marks);
  EXPECT_FALSE(grid[2][0].filled);
  EXPECT_TRUE(grid[2][1].filled);
}

}  // namespace
}  // namespace sv
