// The back key: it closes the topmost thing that can be closed, in a fixed order, and otherwise
// opens or closes the quit confirmation. With the bonus-spin offer showing it takes the offer.
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
bool Showing(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
}  // namespace

void RidodEzora::BackKey() {
  if (!engine().input().BackPressedThisFrame()) return;
  if (doubleWin) {
    doubleWin = false;
  } else if (Showing(RateUsPanel)) {
    SetShown(RateUsPanel, false);
    if (UserData* user = profile()) user->review = false;
  } else if (isBoost) {
    isBoost = false;
  } else if (isOutOfMoney) {
    isOutOfMoney = false;
  } else if (Showing(NoInternetPanel)) {
    CloseInternetPanel();
  } else if (Showing(BonusSpinPanel)) {
    BonusSpinWin();
  } else {
    SetShown(QuitPanel, !Showing(QuitPanel));
  }
}

}  // namespace sv
