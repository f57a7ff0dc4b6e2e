#pragma once
// The cascading slot: its component types, the scene "DropVerer" and `force-grid`.
#include "platform/game_registration.h"

namespace sv {

void RegisterCascade(GameRegistration& game);

}  // namespace sv
