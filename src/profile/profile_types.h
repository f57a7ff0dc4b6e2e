#pragma once
// The profile's component types for scene data.
#include "platform/scene_builder.h"

namespace sv {

// Adds "UserData" (the profile attaches its Ads component by itself on creation).
void RegisterProfileComponents(ComponentTypes& types);

}  // namespace sv
