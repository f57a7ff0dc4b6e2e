#pragma once
// The fortune wheel's component types for scene data: "SpinWheel", "ChunkSlice",
// "PointCollider", "UIManager" and "SpinTurnTimer".
#include "platform/scene_builder.h"

namespace sv {

void RegisterWheelComponents(ComponentTypes& types);

}  // namespace sv
