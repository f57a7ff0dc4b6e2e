/*
 * Registers the memory component types and ties the scene name "memorygame_c#" to its data file,
 * memorygame.json.
 */
#include "minigames/memory/memory_registration.h"

#include "minigames/memory/memory_types.h"

namespace sv {

void RegisterMemory(GameRegistration& game) {
  game.Components(RegisterMemoryComponents);
  game.DataScene("memorygame_c#", "memorygame.json");
}

}  // namespace sv
