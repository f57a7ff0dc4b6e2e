/*
 * Creates, loads and shows the Google Mobile Ads placements and logs their events. Each banner or
 * interstitial request starts afresh: an existing one is destroyed, a new one is created from the
 * current keys, its events are subscribed and the load begins. Showing is a separate call, and
 * only the interstitial is checked for being loaded first.
 */
#include "ads/google_mobile_ads_script.h"

#include "ads/ad_keys.h"
#include "platform/log.h"

namespace sv::Plugins {

// The keys are held by reference and must outlive the adapter. The app id is used once, here,
// while the other two identifiers are read at each request.
GoogleMobileAdsScript::GoogleMobileAdsScript(MobileAdsSdk& sdk, const AdsMobKeys& keys, Log& log)
    : sdk_(sdk), keys_(keys), log_(log) {
  sdk_.SetAppPauseOnBackground(false);
  sdk_.Initialize(keys_.androidAppID);
  sdk_.SubscribeRewardedVideo(Logger("Rewarded video"));
}

AdEventHandler GoogleMobileAdsScript::Logger(const std::string& what) const {
  // The handler captures the log pointer and a copy of the label instead of this, so it does not
  // depend on the adapter's lifetime, only on the log's.
  Log* log = &log_;
  return [log, what](const std::string& event) { log->Info(what + " event: " + event); };
}

MobileAdRequest GoogleMobileAdsScript::StandardRequest() {
  MobileAdRequest request;
  request.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
  request.keyword = "game";
  request.gender = "male";
  request.birthday = "1985-01-01";
  request.childDirected = false;
  request.extras = {{"color_bg", "9B30FF"}};
  return request;
}

void GoogleMobileAdsScript::RequestBanner() {
  if (sdk_.hasBanner()) sdk_.DestroyBanner();
  sdk_.CreateBanner(keys_.androidBannerKey, "BANNER", "Bottom");
  // Subscribed before the load starts, so that events from this load are not missed.
  sdk_.SubscribeBanner(Logger("Banner"));
  sdk_.LoadBanner(StandardRequest());
}

void GoogleMobileAdsScript::ShowBanner() { sdk_.ShowBanner(); }

void GoogleMobileAdsScript::RequestInterstitial() {
  if (sdk_.hasInterstitial()) sdk_.DestroyInterstitial();
  sdk_.CreateInterstitial(keys_.androidInterstitialKey);
  sdk_.SubscribeInterstitial(Logger("Interstitial"));
  sdk_.LoadInterstitial(StandardRequest());
}

void GoogleMobileAdsScript::ShowInterstitial() {
  if (sdk_.IsInterstitialLoaded())
    sdk_.ShowInterstitial();
  else
    log_.Info("Interstitial is not ready yet");
}

}  // namespace sv::Plugins
