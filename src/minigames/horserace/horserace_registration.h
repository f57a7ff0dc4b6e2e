#pragma once
// The horse race: its component types and the scene "HorseRaceGame".
#include "platform/game_registration.h"

namespace sv {

void RegisterHorseRace(GameRegistration& game);

}  // namespace sv
