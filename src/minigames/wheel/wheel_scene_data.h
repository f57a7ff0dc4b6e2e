#pragma once
// The fortune wheel's component types for scene data: "SpinWheel", "UIManager",
// "SpinTurnTimer", "ChunkSlice" and "PointCollider", each read by its declared fields. A slice
// and a peg left without their parts find them on their own objects.
#include "platform/scene_builder.h"

namespace sv {

void RegisterWheelComponents(ComponentTypes& types);

}  // namespace sv
