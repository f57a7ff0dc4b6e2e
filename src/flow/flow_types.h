#pragma once
// The component types of the start-up path, the lobby and the scene utilities.
#include "platform/scene_builder.h"

namespace sv {

void RegisterFlowComponents(ComponentTypes& types);

}  // namespace sv
