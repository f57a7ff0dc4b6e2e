// The periodic free bonus: when the profile finds it ready it asks "SlotCamera" to show the
// collect-bonus button (position 8 of buttonInfo), which blinks until the player collects it;
// collecting starts the next game of the bonus rotation.
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr size_t kCollectBonusButton = 8;
constexpr float kBlinkSeconds = 0.3f;
}  // namespace

void RidodEzora::OnMessage(const std::string& message) {
  if (message == "ShowCollectBonus") StartSequence(ShowCollectBonus());
}

Task RidodEzora::ShowCollectBonus() {
  if (buttonInfo.size() <= kCollectBonusButton) co_return;
  SetShown(buttonInfo[kCollectBonusButton].sprite, true);
  while (profile() && profile()->freeBonusActive) {
    ButtonInfo& button = buttonInfo[kCollectBonusButton];
    if (collectBonusButtonLight) {
      ShowSprite(button.sprite.get(), collectBonusButtonUpLight);
      collectBonusButtonLight = false;
    } else {
      ShowSprite(button.sprite.get(), button.buttonUp);
      collectBonusButtonLight = true;
    }
    co_await Seconds(kBlinkSeconds);
  }
}

void RidodEzora::CollectBonus() {
  UserData* user = profile();
  if (!user || spinning || user->inBonusGame) return;
  user->setLastFreeBonus();
  tempBonusState = kBonusPicks;
  user->freeBonusActive = false;
  CallBonus();
  if (buttonInfo.size() > kCollectBonusButton) SetShown(buttonInfo[kCollectBonusButton].sprite, false);
}

}  // namespace sv
