/*
 * Declares the function that registers this minigame's component types with a ComponentTypes.
 */
#pragma once
#include "platform/scene_builder.h"

namespace sv {
void RegisterScratchComponents(ComponentTypes& types);
}  // namespace sv
