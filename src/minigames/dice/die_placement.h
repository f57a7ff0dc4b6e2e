#pragma once
// Where each die of a throw starts. Every die is placed relative to the die before it: x moves by
// -1 + 2 r1 and y by -2 + 2 r2 + 2 r3 (r uniform in 0..1), z stays the spawn point's.
#include "platform/geometry.h"

namespace sv {

struct PlacementDraws {
  float r1 = 0, r2 = 0, r3 = 0;  // uniform in 0..1, drawn in this order
};

// The position of the next die, given the previous one's (the spawn point for the first die).
Vec3 NextDiePosition(Vec3 previous, float spawnZ, PlacementDraws r);

}  // namespace sv
