#pragma once
// Starts the game in a window (SDL2): sound, art, the frame loop and the developer overlay.
#include "app/game_app.h"

namespace sv {

int RunWindowGame(AppOptions options);

}  // namespace sv
