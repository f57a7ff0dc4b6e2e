/*
 * Hands the game's registration the slot's component types, its data scene and its QA command.
 */
#include "slot/slot_registration.h"

#include "slot/slot_qa.h"
#include "slot/slot_types.h"

namespace sv {

void RegisterSlot(GameRegistration& game) {
  game.Components(RegisterSlotComponents);
  game.DataScene("Reelhaven", "reelhaven.json");
  game.Qa(RegisterSlotQaCommands);
}

}  // namespace sv
