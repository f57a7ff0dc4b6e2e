#pragma once
// Ads: the advertising manager the profile carries on its persistent object. For now it records
// the placements the game asks for (a log line and a count each) and shows nothing; the network
// adapters and the remote settings take over its inside later, behind the same two calls.
#include <cstdint>

#include "platform/component.h"

namespace sv {

class Ads : public Component {
  SV_COMPONENT(Ads)
 public:
  // Shows a rewarded video now. Never blocks and reports nothing back.
  virtual void ShowVideo();
  // Shows an interstitial now. Never blocks and reports nothing back.
  virtual void ShowInterstitial();

  int32_t videoRequests() const { return videoRequests_; }
  int32_t interstitialRequests() const { return interstitialRequests_; }
  void Inspect(FieldVisitor& v) override;

 private:
  int32_t videoRequests_ = 0;
  int32_t interstitialRequests_ = 0;
};

}  // namespace sv
