// The advertising manager as the slot machine sees it: two requests to the profile's Ads. The
// slot never waits for an advertisement or looks at its outcome; what a button grants is granted
// when it is pressed.
#include "ads/ads.h"
#include "slot/ridod_ezora.h"

namespace sv {

void RidodEzora::VideoAds() {
  if (UserData* user = profile(); user && user->ads) user->ads->ShowVideo();
}

void RidodEzora::InterstitialAds() {
  if (UserData* user = profile(); user && user->ads) user->ads->ShowInterstitial();
}

}  // namespace sv
