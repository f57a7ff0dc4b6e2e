#pragma once
// The consent panel's component types for scene data (their fields are declared in consent.h's
// Inspect). The country-check address comes from the build settings ("consent.countryCheckUrl").
#include "platform/scene_builder.h"

namespace sv {

void RegisterAdsComponents(ComponentTypes& types);

}  // namespace sv
