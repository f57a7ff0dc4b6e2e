/*
 * Plays an ad network with three slots: banner, interstitial and rewarded video. Initialize marks
 * types as usable and starts their loads, the inherited Tick moves the clock that makes them
 * ready, and Show puts them on the shared screen. Full-screen ads must be loaded first and start
 * their next load once shown, while the banner needs only initialisation. Show and Cache are
 * recorded even when they then do nothing.
 */
#include "platform/appodeal_sdk.h"

namespace sv {

namespace {
const char* Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

// Both banner numbers share one slot, so they also share its load and its handler. Types are
// compared whole, so a sum such as 7 (3 + 4) has no slot and gives null.
AppodealSdk::Slot* AppodealSdk::SlotFor(int adType) {
  if (adType == kInterstitial) return &interstitial_;
  if (adType == kRewardedVideo) return &rewarded_;
  if (adType == kBanner || adType == kBannerBottom) return &banner_;
  return nullptr;
}

void AppodealSdk::RequestAndroidMPermissions(AdEventHandler listener) {
  Record("RequestAndroidMPermissions");
  // Answered inside this call, not on a later Tick.
  if (listener) listener("permissions granted");
}

void AppodealSdk::DisableLocationPermissionCheck() { Record("DisableLocationPermissionCheck"); }

void AppodealSdk::DisableWriteExternalStoragePermissionCheck() { Record("DisableWriteExternalStoragePermissionCheck"); }

void AppodealSdk::DisableNetwork(const std::string& network) {
  Record("DisableNetwork", {network});
  disabled_.insert(network);
}

void AppodealSdk::Initialize(const std::string& appKey, int adTypes, bool consent) {
  Record("Initialize", {appKey, std::to_string(adTypes), Flag(consent)});
  // Types add up over repeated calls, while consent is that of the latest one. A value of 131 (3 +
  // 128) loads the interstitial and rewarded slots and leaves the banner idle.
  initializedTypes_ |= adTypes;
  consent_ = consent;
  // Each initialised type starts caching its first ad at once.
  for (int type : {kInterstitial, kBanner, kRewardedVideo})
    if ((adTypes & type) != 0) StartLoading(*SlotFor(type));
}

void AppodealSdk::SetBannerCallbacks(AdEventHandler listener) {
  Record("SetBannerCallbacks");
  banner_.handler = std::move(listener);
}

void AppodealSdk::SetInterstitialCallbacks(AdEventHandler listener) {
  Record("SetInterstitialCallbacks");
  interstitial_.handler = std::move(listener);
}

void AppodealSdk::SetRewardedVideoCallbacks(AdEventHandler listener) {
  Record("SetRewardedVideoCallbacks");
  rewarded_.handler = std::move(listener);
}

bool AppodealSdk::IsLoaded(int adType) {
  const Slot* slot = SlotFor(adType);
  const bool loaded = slot && initialized(adType) && Ready(*slot);
  Record("IsLoaded", {std::to_string(adType), Flag(loaded)});
  return loaded;
}

bool AppodealSdk::IsPrecache(int adType) {
  Record("IsPrecache", {std::to_string(adType), "false"});
  return false;
}

void AppodealSdk::Cache(int adType) {
  Record("Cache", {std::to_string(adType)});
  // A slot requested before is left alone, so a load under way is not restarted and a ready ad is
  // not lost.
  if (Slot* slot = SlotFor(adType); slot && initialized(adType) && !slot->requested) StartLoading(*slot);
}

bool AppodealSdk::Show(int adType, const std::string& placement) {
  Record("Show", {std::to_string(adType), placement});
  // The bottom banner is checked under kBanner's bit, so Show(8) works after Initialize with 4.
  const int initType = adType == kBannerBottom ? kBanner : adType;
  Slot* slot = SlotFor(adType);
  if (!slot || !initialized(initType)) return false;
  if (slot == &banner_) {
    // A banner shows itself once loaded and stays up.
    screen().ShowBanner(network(), consent_);
    return true;
  }
  if (!Ready(*slot)) return false;
  const auto kind = slot == &rewarded_ ? HouseAd::Kind::RewardedVideo : HouseAd::Kind::Interstitial;
  // If the screen refuses, the slot stays ready and the same ad can be tried again.
  if (!screen().ShowFullScreen({kind, network(), now(), consent_})) return false;
  Fire(*slot, "shown");
  StartLoading(*slot);  // the next ad caches by itself
  return true;
}

}  // namespace sv
