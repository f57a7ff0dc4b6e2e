/*
 * Records the calls made to it and shows a house video as the advert, using one slot. Init must
 * come first, since PlayAd does nothing but record until then.
 */
#include "platform/vungle_sdk.h"

namespace sv {

void VungleSdk::Init(const std::string& androidAppId, const std::string& iosAppId) {
  Record("Init", {androidAppId, iosAppId});
  initialized_ = true;
  StartLoading(video_);
}

bool VungleSdk::IsAdvertAvailable() {
  const bool available = initialized_ && Ready(video_);
  Record("IsAdvertAvailable", {available ? "true" : "false"});
  return available;
}

void VungleSdk::PlayAd(bool incentivized, const std::string& user) {
  Record("PlayAd", {incentivized ? "true" : "false", user.empty() ? "\"\"" : user});
  if (!initialized_ || !Ready(video_)) return;
  // Loading starts again only when ShowFullScreen returns true; otherwise the slot is left alone.
  if (screen().ShowFullScreen({HouseAd::Kind::RewardedVideo, network(), now(), false})) StartLoading(video_);
}

}  // namespace sv
