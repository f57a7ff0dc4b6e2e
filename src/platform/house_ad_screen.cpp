/*
 * Keeps the banner and the full-screen ad in two independent slots. Callers pass in the current
 * time, so the countdown is worked out from shownAt on request and nothing has to tick.
 */
#include "platform/house_ad_screen.h"

#include <algorithm>

namespace sv {

void HouseAdScreen::ShowBanner(const std::string& network, bool personalised) {
  banner_ = HouseAd{HouseAd::Kind::Interstitial, network, 0, personalised};
}

bool HouseAdScreen::ShowFullScreen(HouseAd ad) {
  if (fullScreen_) return false;
  fullScreen_ = std::move(ad);
  return true;
}

double HouseAdScreen::SecondsUntilClosable(double now) const {
  if (!fullScreen_) return 0;
  const double wait = fullScreen_->kind == HouseAd::Kind::RewardedVideo ? kVideoLength : kInterstitialCloseDelay;
  // An interstitial shown at 10 gives 1.5 at time 11.5, and 0 from 13 on.
  return std::max(0.0, fullScreen_->shownAt + wait - now);
}

bool HouseAdScreen::TryClose(double now) {
  if (!fullScreen_ || SecondsUntilClosable(now) > 0) return false;
  fullScreen_.reset();
  return true;
}

bool HouseAdScreen::PressAt(Vec2 designPoint, double now) {
  if (!fullScreen_) return false;
  if (kCloseButton.Contains(designPoint)) TryClose(now);
  // Also true when the press missed the button, came too early or has just closed the ad.
  return true;
}

}  // namespace sv
