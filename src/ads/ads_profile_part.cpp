/*
 * Registers a profile part, under the manager's type name, that attaches the Ads component.
 */
#include "ads/ads_profile_part.h"

#include "ads/ads.h"
#include "platform/game_object.h"
#include "profile/profile_parts.h"

namespace sv {

void AddAdsToProfiles(Engine& engine) {
  AddProfilePart(engine, Ads::kTypeName, [](GameObject& profileObject) { profileObject.AddComponent<Ads>(); });
}

}  // namespace sv
