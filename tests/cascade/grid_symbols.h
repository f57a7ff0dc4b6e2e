#pragma once
// A small symbol set for the cascade tests, with a short name per ID.
#include "cascade/grid_payout.h"

namespace sv::test {

enum GridId : int32_t { N7 = 0, X = 1, W = 2, S = 3, B = 4, Z = 5, Q = 6, kNeverDrawn = 7 };

// N7 pays 1/2/4/8 for 2..5, X 0/1/2/3, the wild 0/5/10/50, Z pays nothing at all, Q only for
// five; S is the scatter, B a bonus symbol.
inline GridSymbols TestSymbols() {
  GridSymbols s;
  s.types = {kGridNormal, kGridNormal, kGridWild, kGridScatter, kGridBonus, kGridNormal, kGridNormal, kGridNormal};
  s.frequencies = {0, 0, 3, 3, 3, 1, 2, 0};
  s.pays = {{1, 2, 4, 8}, {0, 1, 2, 3}, {0, 5, 10, 50}, {0, 0, 0, 0},
            {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 7}, {0, 0, 0, 0}};
  return s;
}

}  // namespace sv::test
