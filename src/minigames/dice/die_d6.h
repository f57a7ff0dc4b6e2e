#pragma once
// A six-sided die: side 1 along +z, 2 along -y, 3 along -x, 4 along +x, 5 along +y, 6 along -z
// (opposite sides add up to 7).
#include "minigames/dice/die.h"

namespace sv {

// The d6 side vector of `side` (1..6); the zero vector for any other number.
Vec3 D6SideVector(int32_t side);

class Die_d6 final : public Die {
 public:
  // Keeps the type name "Die": scripts read every kind of die as Die.value.
  Vec3 HitVector(int32_t side) const override;
};

}  // namespace sv
