#pragma once
// The game's adapter to the Google Mobile Ads SDK: a banner at the bottom, an interstitial and the
// rewarded-video events, each event only logged.
#include <string>

#include "platform/mobile_ads_sdk.h"

namespace sv {

class Log;
namespace Plugins { struct AdsMobKeys; }

namespace Plugins {

class GoogleMobileAdsScript {
 public:
  // Creation: no pause in the background, the SDK initialised with the built-in app id, the
  // rewarded-video events subscribed.
  GoogleMobileAdsScript(MobileAdsSdk& sdk, const AdsMobKeys& keys, Log& log);

  void RequestBanner();
  void ShowBanner();
  void RequestInterstitial();
  void ShowInterstitial();

  // The request every load sends.
  static MobileAdRequest StandardRequest();

 private:
  AdEventHandler Logger(const std::string& what) const;
  MobileAdsSdk& sdk_;
  const AdsMobKeys& keys_;
  Log& log_;
};

}  // namespace Plugins
}  // namespace sv
