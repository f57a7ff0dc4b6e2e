#pragma once
// The card components' types for scene data.
#include "platform/scene_builder.h"

namespace sv {

void RegisterCardComponents(ComponentTypes& types);

}  // namespace sv
