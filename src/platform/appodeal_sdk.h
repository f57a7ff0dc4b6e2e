#pragma once
// Stand-in for the Appodeal SDK: ad types by number (3 interstitial, 4 banner, 8 bottom banner,
// 128 rewarded video), networks that can be disabled before start, and the consent flag given
// at initialisation, which decides whether its house ads may be personalised.
#include <set>
#include <string>
#include <vector>

#include "platform/ad_network_sdk.h"

namespace sv {

class AppodealSdk final : public AdNetworkSdk {
 public:
  static constexpr int kInterstitial = 3;
  static constexpr int kBanner = 4;
  static constexpr int kBannerBottom = 8;
  static constexpr int kRewardedVideo = 128;

  AppodealSdk(AdCallLog& log, HouseAdScreen& screen) : AdNetworkSdk("appodeal", log, screen) {}

  void RequestAndroidMPermissions(AdEventHandler listener);
  void DisableLocationPermissionCheck();
  void DisableWriteExternalStoragePermissionCheck();
  void DisableNetwork(const std::string& network);
  void Initialize(const std::string& appKey, int adTypes, bool consent);
  void SetBannerCallbacks(AdEventHandler listener);
  void SetInterstitialCallbacks(AdEventHandler listener);
  void SetRewardedVideoCallbacks(AdEventHandler listener);
  bool IsLoaded(int adType);
  bool IsPrecache(int adType);
  void Cache(int adType);
  bool Show(int adType, const std::string& placement);

  const std::set<std::string>& disabledNetworks() const { return disabled_; }
  bool initialized(int adType) const { return (initializedTypes_ & adType) != 0; }
  bool consent() const { return consent_; }

 private:
  std::vector<Slot*> Slots() override { return {&banner_, &interstitial_, &rewarded_}; }
  Slot* SlotFor(int adType);
  std::set<std::string> disabled_;
  int initializedTypes_ = 0;
  bool consent_ = false;
  Slot banner_, interstitial_, rewarded_;
};

}  // namespace sv
