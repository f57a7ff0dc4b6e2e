// The timed boosts as the slot machine shows them: the double-payout indicator, and the
// more-bonus boost (two minutes of the bonus symbol at the highest frequency) with its countdown.
// The profile saves the boost's flag, seconds and the symbol's normal frequency, so a boost that
// was running when the app closed resumes at the slot's next start.
#include <cmath>
#include <cstdio>

#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {
constexpr float kMoreBonusSeconds = 120;
}  // namespace

void RidodEzora::SetMoreBonus() {
  UserData* user = profile();
  if (!user) return;
  if (!user->isMoreBonus && bonusIconID >= 0 && bonusIconID < static_cast<int32_t>(iconInfo.size()))
    user->tempBonusFrequency = static_cast<int32_t>(iconInfo[bonusIconID].frequency);
  SetBonusFrequency();
  user->isMoreBonus = true;
  SetShown(bonusTimerObject, true);
  user->moreBonusTimer = kMoreBonusSeconds;
}

void RidodEzora::ReSetMoreBonus() {
  UserData* user = profile();
  if (!user) return;
  if (bonusIconID >= 0 && bonusIconID < static_cast<int32_t>(iconInfo.size()))
    iconInfo[bonusIconID].frequency = static_cast<IconInfo::Frequency>(user->tempBonusFrequency);
  user->isMoreBonus = false;
  SetShown(bonusTimerObject, false);
}

void RidodEzora::setDisplayedTimer(GameObject* object2, float timer) {
  if (!object2) return;
  auto* text = object2->GetComponentInChildren<TextMesh>();  // on the object or under it
  if (!text) return;
  const int minutes = static_cast<int>(timer / 60);
  const int seconds = static_cast<int>(std::fmod(timer, 60.0f));
  char shown[16];
  std::snprintf(shown, sizeof shown, "%02d:%02d", minutes, seconds);
  if (text->text != shown) text->text = shown;
}

void RidodEzora::CountDownMoreBonus() {
  UserData* user = profile();
  if (!user || !user->isMoreBonus) return;
  user->moreBonusTimer -= engine().deltaTime();
  setDisplayedTimer(bonusTimerObject.get(), user->moreBonusTimer);
  if (user->moreBonusTimer <= 0) ReSetMoreBonus();
}

void RidodEzora::UpdatePanelsAndTimers() {
  BackKey();
  if (UserData* user = profile()) SetShown(doubleWinIdicator, user->doubleWinPayout);
  CountDownMoreBonus();
  ChimeWhenAPopupOpens();
}

// A popup or panel coming up over the game sounds its chime once.
void RidodEzora::ChimeWhenAPopupOpens() {
  const bool shown = doubleWin || isBoost || isOutOfMoney || (BonusSpinPanel && BonusSpinPanel->activeSelf()) ||
                     (QuitPanel && QuitPanel->activeSelf()) || (NoInternetPanel && NoInternetPanel->activeSelf()) ||
                     (RateUsPanel && RateUsPanel->activeSelf());
  if (shown && !popupShown_ && winPresenter) winPresenter->PresentPopup();
  popupShown_ = shown;
}

}  // namespace sv
