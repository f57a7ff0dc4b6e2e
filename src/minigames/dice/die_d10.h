#pragma once
// A ten-sided die: the ten side vectors of its faces in its own coordinates.
#include "minigames/dice/die.h"

namespace sv {

class Die_d10 final : public Die {
 public:
  // Keeps the type name "Die": scripts read every kind of die as Die.value.
  Vec3 HitVector(int32_t side) const override;
};

}  // namespace sv
