/*
 * Declares the function that adds the scratch scene and its component types to a game
 * registration.
 */
#pragma once
#include "platform/game_registration.h"

namespace sv {
void RegisterScratch(GameRegistration& game);
}  // namespace sv
