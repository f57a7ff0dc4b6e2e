#pragma once
// The player profile: its component types and the bonus result holders as QA records.
#include "platform/game_registration.h"

namespace sv {

void RegisterProfile(GameRegistration& game);

}  // namespace sv
