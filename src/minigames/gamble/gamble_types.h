#pragma once
// The card gamble's component types for scene data.
#include "platform/scene_builder.h"

namespace sv {

void RegisterGambleComponents(ComponentTypes& types);

}  // namespace sv
