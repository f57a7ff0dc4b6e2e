/*
 * Registers the scratch component types and the scene "Scratch" with its data file, scratch.json.
 */
#include "minigames/scratch/scratch_registration.h"

#include "minigames/scratch/scratch_types.h"

namespace sv {
void RegisterScratch(GameRegistration& game) {
  game.Components(RegisterScratchComponents);
  game.DataScene("Scratch", "scratch.json");
}
}  // namespace sv
