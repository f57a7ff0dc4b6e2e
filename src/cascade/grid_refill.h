#pragma once
// The records of a cascade step: which cells the winning lines mark, and the refill that moves the
// surviving symbols of a column down into the gaps and gives every empty slot a newly drawn
// symbol. A visit of one slot always draws three IDs, used or not, as the machine does. Pure
// functions; the machine moves its objects as told.
#include <algorithm>
#include <array>
#include <cstdint>

#include "cascade/grid_payout.h"

namespace sv {

inline constexpr int kColumnSlots = kGridRows;  // slot 0 is the bottom row (row 2 - slot)
inline constexpr int kNextColumn = kColumnSlots;

inline constexpr int SlotRow(int slot) { return kGridRows - 1 - slot; }

struct GridSlot {
  int32_t ID = 0;
  bool filled = false;  // holds a symbol (false once it has exploded)
};
using GridColumn = std::array<GridSlot, kColumnSlots>;  // slotOrder: index 0 at the bottom
using Grid = std::array<GridColumn, kGridColumns>;
using GridMarks = std::array<bool, kGridCells>;         // by cell index

// What one visit of a slot did to its column.
struct RefillStep {
  int movedFrom = -1;    // the slot whose symbol moved down, or -1
  int movedTo = -1;      // the slot it moved to
  uint8_t spawned = 0;   // bit s: slot s received a new symbol
  int next = kNextColumn;  // the slot visited next, kNextColumn after the top
  bool waitsFrame = false; // the machine waits one frame before the next visit
};

// Visits slot `s` of `column` with the three drawn IDs x, y, z.
RefillStep RefillSlot(GridColumn& column, int s, int32_t x, int32_t y, int32_t z);

// Marks the cells of every winning line (its winningIconIDs in reading order); returns how many
// lines won.
int MarkWinningCells(const GridResult& result, bool fromRight, GridMarks& marks);

// Empties the marked cells (their symbols explode).
void ExplodeMarked(Grid& grid, const GridMarks& marks);

// The face of the grid: cell 3 x column + 2 - slot holds slot s's ID.
void GridFaceIcons(const Grid& grid, GridFace& face);

// Fills every slot with a draw, column by column, slot 0 first (a new spin's symbols).
template <typename Draw>
void PopulateGrid(Grid& grid, Draw&& draw) {
  for (GridColumn& column : grid)
    for (GridSlot& slot : column) slot = {draw(), true};
}

// Takes `n` draws whose symbols nobody uses.
template <typename Draw>
void DiscardDraws(Draw& draw, int n) {
  for (int i = 0; i < n; ++i) draw();
}

inline bool ColumnIsFull(const GridColumn& column) {
  return column[0].filled && column[1].filled && column[2].filled;
}

// Refills every column in the machine's order: column 0 first, slots from the bottom. A full
// column is visited at every slot and changes nothing, so its nine draws are taken at once (and
// a full grid's 45, after a drop that destroyed nothing).
template <typename Draw>
void RefillGrid(Grid& grid, Draw&& draw) {
  constexpr int kColumnDraws = 3 * kColumnSlots;
  if (std::all_of(grid.begin(), grid.end(), ColumnIsFull)) {
    DiscardDraws(draw, kColumnDraws * kGridColumns);
    return;
  }
  for (GridColumn& column : grid) {
    if (ColumnIsFull(column)) {
      DiscardDraws(draw, kColumnDraws);
      continue;
    }
    for (int s = 0; s < kColumnSlots;) {
      const int32_t x = draw(), y = draw(), z = draw();
      s = RefillSlot(column, s, x, y, z).next;
    }
  }
}

}  // namespace sv
