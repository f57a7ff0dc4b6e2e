#pragma once
// The profile's component types for scene data.
#include "platform/scene_builder.h"

namespace sv {

// Adds "UserData" (other folders' components on the profile's object come from profile_parts.h).
void RegisterProfileComponents(ComponentTypes& types);

}  // namespace sv
