/*
 * Looks up the unit vector of a d6 side, for both the value reading and the die mesh, so the two
 * agree.
 */
#include "minigames/dice/die_d6.h"

#include <array>

namespace sv {

Vec3 D6SideVector(int32_t side) {
  static constexpr std::array<Vec3, 6> kSides{{{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  if (side < 1 || side > static_cast<int32_t>(kSides.size())) return {};
  return kSides[static_cast<size_t>(side - 1)];
}

Vec3 Die_d6::HitVector(int32_t side) const { return D6SideVector(side); }

}  // namespace sv
