// Leaving the slot for another scene: the lobby button, and the rule every scene-leaving button
// keeps so that no decided win is lost and no bonus is left half played.
#include "slot/ridod_ezora.h"

namespace sv {

bool RidodEzora::CanLeaveScene() const {
  const UserData* user = profile();
  return !spinning && !(user && user->inBonusGame);
}

void RidodEzora::Lobby() {
  if (CanLeaveScene()) engine().LoadScene("Lobby");
}

}  // namespace sv
