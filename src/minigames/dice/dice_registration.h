#pragma once
// The dice: their component types, the scene "demoDice" and the `DiceRegistry` QA record.
#include "platform/game_registration.h"

namespace sv {

void RegisterDice(GameRegistration& game);

}  // namespace sv
