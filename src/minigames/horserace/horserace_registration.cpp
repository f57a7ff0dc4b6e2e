/*
 * Hands the game the race's component registrar and pairs the scene "HorseRaceGame" with its JSON
 * data.
 */
#include "minigames/horserace/horserace_registration.h"

#include "minigames/horserace/horserace_types.h"

namespace sv {

void RegisterHorseRace(GameRegistration& game) {
  game.Components(RegisterHorseRaceComponents);
  game.DataScene("HorseRaceGame", "horserace.json");
}

}  // namespace sv
