/*
 * Forwards the manager's calls to the Appodeal SDK and turns the SDK's events into a status label
 * and log lines. The manager initialises an ad type first and then registers the handler that
 * Listener builds for it. Only the interstitial is checked for readiness before it is shown; the
 * banner and the video go straight to Show.
 */
#include "ads/appodeal_demo.h"

#include "platform/log.h"

namespace sv {

AppodealDemo::AppodealDemo(AppodealSdk& sdk, std::string appKey, Log& log)
    : sdk_(sdk), appKey_(std::move(appKey)), log_(log) {
  // The permission answer only changes the status label.
  std::shared_ptr<std::string> status = status_;
  sdk_.RequestAndroidMPermissions([status](const std::string& answer) { *status = "Permissions: " + answer; });
  sdk_.DisableLocationPermissionCheck();
  sdk_.DisableWriteExternalStoragePermissionCheck();
}

AdEventHandler AppodealDemo::Listener(const std::string& what) {
  // The SDK outlives this adapter, so its callbacks hold the status and the log, not the adapter.
  std::shared_ptr<std::string> status = status_;
  // A plain pointer, unlike the shared label, so the log has to outlive the registered callbacks.
  Log* log = &log_;
  return [status, log, what](const std::string& event) {
    *status = what + ": " + event;
    log->Info("Appodeal " + *status);
  };
}

void AppodealDemo::Disable(const std::string& network) { sdk_.DisableNetwork(network); }

void AppodealDemo::ShowBanner() { sdk_.Show(AppodealSdk::kBannerBottom, "default"); }

void AppodealDemo::ShowInterstitial() {
  // A precached interstitial counts as not ready. In that case nothing is shown and Cache is
  // called instead, so that a later request may find one loaded.
  if (sdk_.IsLoaded(AppodealSdk::kInterstitial) && !sdk_.IsPrecache(AppodealSdk::kInterstitial))
    sdk_.Show(AppodealSdk::kInterstitial, "default");
  else
    sdk_.Cache(AppodealSdk::kInterstitial);
}

void AppodealDemo::ShowVideo() { sdk_.Show(AppodealSdk::kRewardedVideo, "default"); }

void AppodealDemo::InitializeType(int adType, bool consent) { sdk_.Initialize(appKey_, adType, consent); }

void AppodealDemo::RegisterBanner() { sdk_.SetBannerCallbacks(Listener("Banner")); }
void AppodealDemo::RegisterInterstitial() { sdk_.SetInterstitialCallbacks(Listener("Interstitial")); }
void AppodealDemo::RegisterRewardedVideo() { sdk_.SetRewardedVideoCallbacks(Listener("Rewarded video")); }

}  // namespace sv
