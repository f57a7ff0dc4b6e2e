#pragma once
// Scene data of the cascading slot machine and its explosion burst.
#include "platform/scene_builder.h"

namespace sv {

void RegisterCascadeComponents(ComponentTypes& types);

}  // namespace sv
