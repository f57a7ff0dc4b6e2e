#include "ads/ads.h"

#include "platform/engine.h"

namespace sv {

void Ads::ShowVideo() {
  ++videoRequests_;
  engine().log().Info("Ads: video requested (" + std::to_string(videoRequests_) + ")");
}

void Ads::ShowInterstitial() {
  ++interstitialRequests_;
  engine().log().Info("Ads: interstitial requested (" + std::to_string(interstitialRequests_) + ")");
}

void Ads::Inspect(FieldVisitor& v) {
  v.Field("videoRequests", videoRequests_);
  v.Field("interstitialRequests", interstitialRequests_);
}

}  // namespace sv
