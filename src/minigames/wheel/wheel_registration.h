#pragma once
// The fortune wheel: its component types and the scene "demo".
#include "platform/game_registration.h"

namespace sv {

void RegisterWheel(GameRegistration& game);

}  // namespace sv
