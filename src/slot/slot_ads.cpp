// The advertising manager as the slot machine sees it: two requests to the Ads on the profile's
// object (when it carries one). The slot never waits for an advertisement or looks at its
// outcome; what a button grants is granted when it is pressed.
#include "ads/ads.h"
#include "platform/game_object.h"
#include "profile/saturating.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {

Ads* ProfileAds(UserData* user) { return user ? user->gameObject().GetComponent<Ads>() : nullptr; }

}  // namespace

void RidodEzora::VideoAds() {
  if (Ads* ads = ProfileAds(profile())) ads->ShowVideo();
}

void RidodEzora::InterstitialAds() {
  if (Ads* ads = ProfileAds(profile())) ads->ShowInterstitial();
}

bool RidodEzora::InterstitialAfterBonus(UserData& user) {
  user.interstitialBonusCounter = SaturatingAdd(user.interstitialBonusCounter, 1);
  if (user.interstitialBonusCounter <= 0) return false;
  user.interstitialBonusCounter = 0;
  InterstitialAds();
  return true;
}

}  // namespace sv
