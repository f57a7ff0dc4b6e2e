#pragma once
// QA support: a face that the next spin of the main slot machine shows. Kept in the engine's
// process state; the spin's strip rebuild takes it and clears `pending`.
#include <array>
#include <cstdint>

namespace sv {

struct ForcedFace {
  bool pending = false;
  std::array<int32_t, 9> cells{};  // face cell 3 x reel + row, row 0 at the top
  bool hasBlanks = false;
  std::array<float, 3> blanks{};   // blank stop per reel, 0 or 0.5
};

}  // namespace sv
