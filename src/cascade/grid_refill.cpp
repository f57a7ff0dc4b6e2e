/*
 * Works out a cascade step on plain slot data: winning lines become marks, marked slots are
 * emptied, and the refill closes the gaps. RefillSlot changes the column at once, and the step it
 * returns tells the caller what moved, what was spawned and which slot comes next. Visits must run
 * upward from slot 0, since a lower visit can leave a gap for the next one.
 */
#include "cascade/grid_refill.h"

#include <bit>

namespace sv {
namespace {

void Move(GridColumn& column, int from, int to, RefillStep& step) {
  column[to] = column[from];
  column[from].filled = false;
  step.movedFrom = from;
  step.movedTo = to;
}

void Give(GridColumn& column, int s, int32_t id, RefillStep& step) {
  column[s] = {id, true};
  step.spawned |= static_cast<uint8_t>(1u << s);
}

RefillStep VisitBottom(GridColumn& c, int32_t x, int32_t y, int32_t z) {
  RefillStep step;
  step.next = 1;
  if (c[0].filled) {
    step.waitsFrame = true;
  } else if (!c[1].filled && !c[2].filled) {
    Give(c, 0, x, step);
    Give(c, 1, y, step);
    Give(c, 2, z, step);
    // The column is full now, so slots 1 and 2 get no visit of their own.
    step.next = kNextColumn;
  } else if (!c[1].filled) {
    Move(c, 2, 0, step);
    Give(c, 1, y, step);
    Give(c, 2, z, step);
  } else {
    // Slot 1 is left empty for the middle visit. With only slot 0 empty at first, 1 moves to 0,
    // then 2 moves to 1 and that visit's z fills slot 2.
    Move(c, 1, 0, step);
  }
  return step;
}

RefillStep VisitMiddle(GridColumn& c, int32_t y, int32_t z) {
  RefillStep step;
  step.next = 2;
  if (c[1].filled) {
    step.waitsFrame = true;
  } else if (!c[2].filled) {
    Give(c, 1, y, step);
    Give(c, 2, z, step);
  } else {
    Move(c, 2, 1, step);
    Give(c, 2, z, step);
  }
  return step;
}

RefillStep VisitTop(GridColumn& c, int32_t z) {
  RefillStep step;
  if (!c[2].filled) Give(c, 2, z, step);
  step.waitsFrame = true;
  return step;
}

}  // namespace

RefillStep RefillSlot(GridColumn& column, int s, int32_t x, int32_t y, int32_t z) {
  if (s == 0) return VisitBottom(column, x, y, z);
  if (s == 1) return VisitMiddle(column, y, z);
  return VisitTop(column, z);
}

// Marks are only ever set here, so the caller must pass cleared ones for a new step.
int MarkWinningCells(const GridResult& result, bool fromRight, GridMarks& marks) {
  // The winners are gathered first without branching: few lines win, and which ones is random.
  uint64_t winners = 0;
  // One bit per line: lineTotal may not exceed 64, and winner must be 0 or 1.
  for (int a = 0; a < result.lineTotal; ++a) winners |= static_cast<uint64_t>(result.lines[a].winner) << a;
  int count = 0;
  for (uint64_t left = winners; left != 0; left &= left - 1, ++count) {
    const GridLineResult& line = result.lines[std::countr_zero(left)];
    for (int k = 0; k < line.winningCount; ++k)
      marks[GridCell(ReadingColumn(k, fromRight), line.winningIconIDs[k])] = true;
  }
  return count;
}

void ExplodeMarked(Grid& grid, const GridMarks& marks) {
  // The ID outlives the symbol, so GridFaceIcons still reports it until the slot is refilled.
  for (int c = 0; c < kGridColumns; ++c)
    for (int s = 0; s < kColumnSlots; ++s)
      if (marks[GridCell(c, SlotRow(s))]) grid[c][s].filled = false;
}

void GridFaceIcons(const Grid& grid, GridFace& face) {
  for (int c = 0; c < kGridColumns; ++c)
    for (int s = 0; s < kColumnSlots; ++s) face[GridCell(c, SlotRow(s))] = grid[c][s].ID;
}

}  // namespace sv
