#pragma once
// The memory cards: their component types and the scene "memorygame_c#".
#include "platform/game_registration.h"

namespace sv {

void RegisterMemory(GameRegistration& game);

}  // namespace sv
