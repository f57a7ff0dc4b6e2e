// The scene panels around the reels and their buttons: the bonus-spin offer, the rating prompt
// with the store link, the quit confirmation and the no-connection notice, plus the privacy link.
// Panel buttons name the operation they run (PanelAction).
#include <functional>
#include <map>

#include "profile/pref_keys.h"
#include "profile/saturating.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr int32_t kRatingCounterStep = 10;
constexpr const char* kMarketLink = "market://details?id=";
#ifdef __ANDROID__
constexpr bool kAndroid = true;
#else
constexpr bool kAndroid = false;  // the desktop opens the store page on the web
#endif
}  // namespace

void RidodEzora::BonusSpinWin() {
  tempBonusState = kBonusPicks;
  CallBonus();
  SetShown(BonusSpinPanel, false);
  if (UserData* user = profile()) user->counterBonus = 0;
  LightenButtons();
}

void RidodEzora::rateuson() {
  UserData* user = profile();
  if (user) {
    user->review = false;
    user->counterrateUs = SaturatingAdd(user->counterrateUs, kRatingCounterStep);
    user->rateusactive = true;
    engine().prefs().SetInt(kRateUsCounter, user->counterrateUs);
  }
  SetShown(RateUsPanel, false);
  engine().links().Open((kAndroid ? std::string(kMarketLink) : settings.webStorePage) + settings.applicationId);
}

void RidodEzora::rateusoff() {
  if (UserData* user = profile()) user->review = false;
  SetShown(RateUsPanel, false);
}

void RidodEzora::PrivacyPolicy() { engine().links().Open(settings.privacyPolicyUrl); }

// Every component hears the quit before the app is asked to end (the profile saves then).
void RidodEzora::YesQuit() { engine().Quit(); }

void RidodEzora::NoQuit() { SetShown(QuitPanel, false); }

void RidodEzora::CloseInternetPanel() { SetShown(NoInternetPanel, false); }

bool RidodEzora::PanelAction(const std::string& action) {
  static const std::map<std::string, void (RidodEzora::*)()> kActions = {
      {"BonusSpinWin", &RidodEzora::BonusSpinWin}, {"rateuson", &RidodEzora::rateuson},
      {"rateusoff", &RidodEzora::rateusoff},       {"PrivacyPolicy", &RidodEzora::PrivacyPolicy},
      {"YesQuit", &RidodEzora::YesQuit},           {"NoQuit", &RidodEzora::NoQuit},
      {"CloseInternetPanel", &RidodEzora::CloseInternetPanel},
  };
  const auto found = kActions.find(action);
  if (found == kActions.end()) return false;
  (this->*found->second)();
  return true;
}

}  // namespace sv
