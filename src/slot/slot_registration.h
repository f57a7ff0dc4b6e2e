#pragma once
// The main slot machine: its component types, the scene "Reelhaven" and `force-face`.
#include "platform/game_registration.h"

namespace sv {

void RegisterSlot(GameRegistration& game);

}  // namespace sv
