#pragma once
// The consent panel's component types for scene data:
//   {"type": "Consent", "ChangeText": OBJECT, "TermsOfServicePanel": OBJECT}
//   {"type": "ConsentButton", "action": "Agree" | "DisAgree", "consent": OBJECT}
// The country-check address comes from the build settings ("consent.countryCheckUrl").
#include "platform/scene_builder.h"

namespace sv {

void RegisterAdsComponents(ComponentTypes& types);

}  // namespace sv
