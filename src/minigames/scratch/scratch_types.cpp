/*
 * Adds ScratchCounter to the component types that scene data can name.
 */
#include "minigames/scratch/scratch_types.h"

#include "minigames/scratch/scratch_counter.h"

namespace sv {
void RegisterScratchComponents(ComponentTypes& types) { types.Add<ScratchCounter>(); }
}  // namespace sv
