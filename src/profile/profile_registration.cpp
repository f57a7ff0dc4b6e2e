/*
 * Passes the profile's component and QA record registration functions to the game's registration
 * object.
 */
#include "profile/profile_registration.h"

#include "profile/bonus_holders_qa.h"
#include "profile/profile_types.h"

namespace sv {

void RegisterProfile(GameRegistration& game) {
  game.Components(RegisterProfileComponents);
  game.Qa(RegisterBonusHolderRecords);
}

}  // namespace sv
