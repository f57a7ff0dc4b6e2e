// Free spins: a pending award (tempScatter) is added to the profile's scattersLeft when the last
// reel stops; the first free spin starts 2 seconds later and each further one 3 seconds after
// the previous spin has ended.
#include <string>

#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kFirstFreeSpinDelay = 2;
constexpr float kNextFreeSpinDelay = 3;
}  // namespace

void RidodEzora::AwardFreeSpins() {
  if (tempScatter <= 0) return;
  scatterTimer = kFirstFreeSpinDelay;
  if (UserData* user = profile()) user->scattersLeft += tempScatter;
  tempScatter = 0;
  if (tempBonusState != 0 || !specialAudio) return;
  if (specialAudio->isPlaying()) specialAudio->Stop();
  if (audioInfo.size() > 2) PlayOnce(*specialAudio, audioInfo[2]);
}

void RidodEzora::FreeSpinStep() {
  UserData* user = profile();
  if (!user || user->scattersLeft <= 0) return;
  if (scatterCountObject) {
    const std::string left = std::to_string(user->scattersLeft);
    if (scatterCountObject->text != left) scatterCountObject->text = left;
  }
  if (!user->inBonusGame && tempBonusState == 0) EngageScatters();
}

void RidodEzora::EngageScatters() {
  UserData* user = profile();
  if (!user) return;
  if (scatterObject && !scatterObject->activeSelf()) scatterObject->SetActive(true);
  if (spinning) {
    scatterTimer = kNextFreeSpinDelay;
    return;
  }
  if (!user->inBonusGame) scatterTimer -= engine().deltaTime();
  if (scatterTimer >= 0) return;
  StartSequence(Spin(0));
  scatterTimer = kNextFreeSpinDelay;
  user->scattersLeft -= 1;
  if (user->scattersLeft == 0) SetShown(scatterObject, false);
}

}  // namespace sv
