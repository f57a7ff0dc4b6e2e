#pragma once
// The ad manager as a part of the player's profile: once added to an engine, every profile it
// creates carries an `Ads` component on its persistent object, attached during the profile's
// creation. The profile itself never names the ad manager's type.
namespace sv {

class Engine;

void AddAdsToProfiles(Engine& engine);

}  // namespace sv
