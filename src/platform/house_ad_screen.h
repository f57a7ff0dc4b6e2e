#pragma once
// What the ad network stand-ins put on screen: a banner strip at the bottom and at most one
// full-screen ad (an interstitial or a rewarded video). The window draws it and lets the player
// close it (a headless `tap` on the close button does the same); headless runs keep it as state
// only. The game never waits on it and never reads it.
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace sv {

struct HouseAd {
  enum class Kind { Interstitial, RewardedVideo };
  Kind kind = Kind::Interstitial;
  std::string network;
  double shownAt = 0;         // game seconds
  bool personalised = false;  // only with the player's consent
};

class HouseAdScreen {
 public:
  // An interstitial's close button appears after this long; a video counts down this long.
  static constexpr double kInterstitialCloseDelay = 3.0;
  static constexpr double kVideoLength = 5.0;
  // Where the full-screen ad's close button sits, in 480 x 800 design pixels.
  static constexpr Rect kCloseButton{408, 18, 56, 56};

  void ShowBanner(const std::string& network, bool personalised);
  void HideBanner() { banner_.reset(); }
  // Brings up a full-screen ad unless one is already showing; returns whether it did.
  bool ShowFullScreen(HouseAd ad);
  // Closes the full-screen ad when its close button is available at `now`; returns whether it did.
  bool TryClose(double now);
  // A press at a design-space point while a full-screen ad is up: on the close button it tries to
  // close the ad. Returns whether the press was the ad's (whether a full-screen ad is up).
  bool PressAt(Vec2 designPoint, double now);

  const std::optional<HouseAd>& fullScreen() const { return fullScreen_; }
  bool bannerVisible() const { return banner_.has_value(); }
  const std::optional<HouseAd>& banner() const { return banner_; }
  // Seconds until the full-screen ad can be closed (0 when it can, or when none shows).
  double SecondsUntilClosable(double now) const;

 private:
  std::optional<HouseAd> banner_;
  std::optional<HouseAd> fullScreen_;
};

}  // namespace sv
