#pragma once
// Scene data of the dice game: the component types the "demoDice" scene names.
#include "platform/scene_builder.h"

namespace sv {

// Registers "Dice", "Die", "Die_d6", "Die_d10", "DieMesh", "AppDemo", "DiceBackButton" and
// "DiceResources" (die templates by type and materials by path).
void RegisterDiceComponents(ComponentTypes& types);

}  // namespace sv
