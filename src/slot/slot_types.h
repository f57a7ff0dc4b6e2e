#pragma once
// The slot machine's component types for scene data: "RidodEzora" and "BonusObjectValue".
#include "platform/scene_builder.h"

namespace sv {

void RegisterSlotComponents(ComponentTypes& types);

}  // namespace sv
