#pragma once
// Stand-in for the Vungle SDK: video only. It is never told about consent, so its house videos
// are never personalised.
#include <string>
#include <vector>

#include "platform/ad_network_sdk.h"

namespace sv {

class VungleSdk final : public AdNetworkSdk {
 public:
  VungleSdk(AdCallLog& log, HouseAdScreen& screen) : AdNetworkSdk("vungle", log, screen) {}

  void Init(const std::string& androidAppId, const std::string& iosAppId);
  bool IsAdvertAvailable();
  void PlayAd(bool incentivized, const std::string& user);
  bool initialized() const { return initialized_; }

 private:
  std::vector<Slot*> Slots() override { return {&video_}; }
  bool initialized_ = false;
  Slot video_;
};

}  // namespace sv
