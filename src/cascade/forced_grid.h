#pragma once
// QA support: the fifteen symbols that the next drop of the cascading slot holds. Kept in the
// engine's process state; the spin takes it and clears `pending`.
#include <array>
#include <cstdint>

#include "cascade/grid_payout.h"

namespace sv {

struct ForcedGrid {
  bool pending = false;
  GridFace cells{};  // by cell index 3 x column + row
};

}  // namespace sv
