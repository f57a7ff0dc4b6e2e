/*
 * Steps at most 1 in x and 2 in y from the previous die, for draws within 0..1, with z held at the
 * spawn point's.
 */
#include "minigames/dice/die_placement.h"

namespace sv {

Vec3 NextDiePosition(Vec3 previous, float spawnZ, PlacementDraws r) {
  const float x = (previous.x - 1) + 2 * r.r1;
  const float y = ((previous.y - 1) + 2 * r.r2 - 1) + 2 * r.r3;
  return {x, y, spawnZ};
}

}  // namespace sv
