#pragma once
// Ads: the advertising manager on the profile's persistent object (ads_profile_part.h). It
// fetches the remote ad settings once per process, chooses a network per placement (1 Google
// Mobile Ads, 2 Appodeal, 3 Vungle; the choice is stored), waits for the consent panel to close
// and then prepares the banner, the interstitial and the video. The game asks for an interstitial
// or a video at fixed moments; what is shown is never reported back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/appodeal_demo.h"
#include "ads/google_mobile_ads_script.h"
#include "platform/component.h"

namespace sv {

struct AdNetworks;

class Ads : public Component {
  SV_COMPONENT(Ads)
 public:
  enum class State { None = 0, WaitingForResponse = 1, ERROR = 2, OK = 3 };
  friend SV_ENUM_NAMES(State, "None", "WaitingForResponse", "ERROR", "OK")

  std::unique_ptr<Plugins::GoogleMobileAdsScript> googleAds;
  std::unique_ptr<AppodealDemo> appoDeal;
  Component* userData = nullptr;  // neither set nor read
  int32_t bannerSource = 0;
  int32_t interstitialSource = 0;
  int32_t videoSource = 0;
  int32_t videoSource2 = 0;
  int32_t numberOfSource = 3;
  int32_t netPosition = -1;
  int32_t numOfNet = 0;
  std::string URL;
  std::string bundle;
  std::string androidVungleKey;
  std::string keyFromServer = "no";
  std::string admobAppId, admobBanner, admobInterstitial;
  State state = State::None;
  std::vector<std::string> values;
  std::shared_ptr<WebRequest> www;
  bool webPageLoaded = false;

  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

  Task LoadWebSetings();
  void SetAdsSource();
  void KeyFromServer();
  void InitBanner(int32_t source);
  void InitInterstitial(int32_t source);
  void InitVideo(int32_t source, int32_t source2);
  void Initialize();
  // Shows the placement now. Never blocks and reports nothing back.
  virtual void ShowInterstitial();
  virtual void ShowVideo();
  // These exist and do nothing: the banner shows itself once prepared, and the choices are
  // stored as they change.
  void ShowBanner() {}
  void SetDefaultSource() {}
  void SavePrefs() {}
  void LoadPrefs() {}
  void OnPause(bool) override {}

  // How often the game asked for each placement (whatever the networks did).
  int32_t videoRequests() const { return videoRequests_; }
  int32_t interstitialRequests() const { return interstitialRequests_; }

 private:
  AdNetworks& networks();
  void ReadSources();
  void ReadIdentifiers();
  bool consent();
  int32_t videoRequests_ = 0;
  int32_t interstitialRequests_ = 0;
};

}  // namespace sv
