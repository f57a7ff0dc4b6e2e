#pragma once
// Stand-in for the Google Mobile Ads SDK: a banner, an interstitial and the rewarded-video
// instance, with the standard ad request the game sends.
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_network_sdk.h"

namespace sv {

struct MobileAdRequest {
  std::vector<std::string> testDevices;
  std::string keyword;
  std::string gender;
  std::string birthday;  // YYYY-MM-DD
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;
  // The request as call arguments: "testDevices=A,B keyword=game ... color_bg=9B30FF".
  std::vector<std::string> ToArgs() const;
};

class MobileAdsSdk final : public AdNetworkSdk {
 public:
  MobileAdsSdk(AdCallLog& log, HouseAdScreen& screen) : AdNetworkSdk("admob", log, screen) {}

  void SetAppPauseOnBackground(bool pause);
  void Initialize(const std::string& appId);
  // The rewarded-video instance's events (loaded, failed, opening, started, rewarded, closed, left).
  void SubscribeRewardedVideo(AdEventHandler handler);

  void CreateBanner(const std::string& unitId, const std::string& size, const std::string& position);
  void SubscribeBanner(AdEventHandler handler);
  void LoadBanner(const MobileAdRequest& request);
  void ShowBanner();
  void DestroyBanner();
  bool hasBanner() const { return bannerCreated_; }

  void CreateInterstitial(const std::string& unitId);
  void SubscribeInterstitial(AdEventHandler handler);
  void LoadInterstitial(const MobileAdRequest& request);
  bool IsInterstitialLoaded();
  void ShowInterstitial();
  void DestroyInterstitial();
  bool hasInterstitial() const { return interstitialCreated_; }

  bool initialized() const { return initialized_; }

 private:
  std::vector<Slot*> Slots() override { return {&banner_, &interstitial_, &rewarded_}; }
  bool initialized_ = false;
  bool bannerCreated_ = false, bannerWanted_ = false;
  bool interstitialCreated_ = false;
  Slot banner_, interstitial_, rewarded_;
};

}  // namespace sv
