#pragma once
// What the game takes from the environment main read (command_line.h): the backend's address and
// the leaderboard's private code reach the game through its launch options, nowhere else.
#include "app/command_line.h"
#include "app/game_app.h"

namespace sv {

// Fills what the command line left open: the backend's address unless --server named one, and the
// leaderboard's private code.
void ApplyEnvironment(const ProgramEnvironment& environment, AppOptions& options);

}  // namespace sv
