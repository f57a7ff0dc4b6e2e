/*
 * Supplies the table of side vectors that Die::GetValue compares with the top point. The vectors
 * are only roughly of unit length, which the margin absorbs.
 */
#include "minigames/dice/die_d10.h"

#include <array>

namespace sv {

Vec3 Die_d10::HitVector(int32_t side) const {
  // Sides 1 and 7 differ by only 0.8 in x, so with the default margin both can qualify near x = 0,
  // and the nearer one wins.
  static constexpr std::array<Vec3, 10> kSides{{{0.4f, -0.7f, 0.7f},
                                                {0.4f, 0.7f, -0.7f},
                                                {-0.7f, 0.2f, 0.7f},
                                                {0, -0.7f, -0.7f},
                                                {0, 0.7f, 0.7f},
                                                {0.7f, -0.2f, -0.7f},
                                                {-0.4f, -0.7f, 0.7f},
                                                {-0.4f, 0.7f, -0.7f},
                                                {0.7f, 0.2f, 0.7f},
                                                {-0.7f, -0.2f, -0.7f}}};
  // Side 11 gives the zero vector, which ends GetValue's loop.
  if (side < 1 || side > static_cast<int32_t>(kSides.size())) return {};
  return kSides[static_cast<size_t>(side - 1)];
}

}  // namespace sv
