/*
 * Records ad calls with their arguments and drives a slot each for the banner, the interstitial
 * and the rewarded video. A banner or interstitial must be created before loading or showing it
 * has an effect; without that the call is recorded and starts nothing. Creating one again resets
 * its slot but keeps the handler, so subscribing may come before or after creation.
 */
#include "platform/mobile_ads_sdk.h"

namespace sv {

namespace {
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  // A comma goes in front once the text is non-empty, so the items A and B give "A,B".
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}
const char* Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

std::vector<std::string> MobileAdRequest::ToArgs() const {
  std::vector<std::string> args = {"testDevices=" + Joined(testDevices), "keyword=" + keyword,
                                   "gender=" + gender, "birthday=" + birthday,
                                   std::string("childDirected=") + Flag(childDirected)};
  // Extras come last and in their own order, so equal requests give equal argument lists.
  for (const auto& [key, value] : extras) args.push_back(key + "=" + value);
  return args;
}

void MobileAdsSdk::SetAppPauseOnBackground(bool pause) { Record("SetAppPauseOnBackground", {Flag(pause)}); }

void MobileAdsSdk::Initialize(const std::string& appId) {
  Record("Initialize", {appId});
  // The flag is there for callers to query; no method here waits for it or refuses to work without
  // it.
  initialized_ = true;
}

void MobileAdsSdk::SubscribeRewardedVideo(AdEventHandler handler) {
  Record("SubscribeRewardedVideo",
         {"loaded,failed,opening,started,rewarded,closed,leftApplication"});
  rewarded_.handler = std::move(handler);
}

void MobileAdsSdk::CreateBanner(const std::string& unitId, const std::string& size, const std::string& position) {
  Record("CreateBanner", {unitId, size, position});
  bannerCreated_ = true;
  bannerWanted_ = false;
  // Starts from a fresh slot but carries the handler over, so an earlier subscription is not lost.
  banner_ = Slot{false, false, 0, banner_.handler};
}

void MobileAdsSdk::SubscribeBanner(AdEventHandler handler) {
  Record("SubscribeBanner", {"loaded,failed,opening,closed,leftApplication"});
  banner_.handler = std::move(handler);
}

void MobileAdsSdk::LoadBanner(const MobileAdRequest& request) {
  Record("LoadBanner", request.ToArgs());
  if (bannerCreated_) StartLoading(banner_);
}

void MobileAdsSdk::ShowBanner() {
  Record("ShowBanner");
  bannerWanted_ = bannerCreated_;
  // The banner shows as soon as it has loaded; a house banner never personalises without a consent flag.
  if (bannerWanted_) screen().ShowBanner(network(), false);
}

void MobileAdsSdk::DestroyBanner() {
  Record("DestroyBanner");
  // The handler stays in the slot, so a banner created later still has it.
  bannerCreated_ = bannerWanted_ = false;
  banner_.requested = false;
  screen().HideBanner();
}

void MobileAdsSdk::CreateInterstitial(const std::string& unitId) {
  Record("CreateInterstitial", {unitId});
  interstitialCreated_ = true;
  interstitial_ = Slot{false, false, 0, interstitial_.handler};
}

void MobileAdsSdk::SubscribeInterstitial(AdEventHandler handler) {
  Record("SubscribeInterstitial", {"loaded,failed,opening,closed,leftApplication"});
  interstitial_.handler = std::move(handler);
}

void MobileAdsSdk::LoadInterstitial(const MobileAdRequest& request) {
  Record("LoadInterstitial", request.ToArgs());
  if (interstitialCreated_) StartLoading(interstitial_);
}

bool MobileAdsSdk::IsInterstitialLoaded() {
  // Worked out before recording, because the answer is itself the recorded argument.
  const bool loaded = interstitialCreated_ && Ready(interstitial_);
  Record("IsInterstitialLoaded", {Flag(loaded)});
  return loaded;
}

void MobileAdsSdk::ShowInterstitial() {
  Record("ShowInterstitial");
  // Tests the slot directly, since going through IsInterstitialLoaded would add another call to
  // the record.
  if (!interstitialCreated_ || !Ready(interstitial_)) return;
  interstitial_.requested = false;  // an interstitial shows once
  // The request was cleared before the screen is asked, so it stays cleared even when
  // ShowFullScreen returns false; "opening" fires just when it returns true.
  if (screen().ShowFullScreen({HouseAd::Kind::Interstitial, network(), now(), false})) Fire(interstitial_, "opening");
}

void MobileAdsSdk::DestroyInterstitial() {
  Record("DestroyInterstitial");
  interstitialCreated_ = false;
  interstitial_.requested = false;
}

}  // namespace sv
