/*
 * Hands the game the dice component types, the data scene that names them and the QA records.
 */
#include "minigames/dice/dice_registration.h"

#include "minigames/dice/dice_registry.h"
#include "minigames/dice/dice_types.h"

namespace sv {

void RegisterDice(GameRegistration& game) {
  game.Components(RegisterDiceComponents);
  game.DataScene("demoDice", "dice.json");
  game.Qa(RegisterDiceQaRecords);
}

}  // namespace sv
