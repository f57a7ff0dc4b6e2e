#pragma once
// The decorative effects' component types for scene data.
#include "platform/scene_builder.h"

namespace sv {

void RegisterEffectsComponents(ComponentTypes& types);

}  // namespace sv
