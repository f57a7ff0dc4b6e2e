#pragma once
// What the game takes from its process's environment. Only main() reads the environment; it hands
// these values down, so nothing below the command line depends on how the process was started.
#include <string>

#include "app/game_app.h"

namespace sv {

struct LaunchEnvironment {
  std::string server;                  // STARVAULT_SERVER: the backend (scripts/play.sh sets it)
  std::string leaderboardPrivateCode;  // STARVAULT_LEADERBOARD_PRIVATE_CODE
};

// Fills what the command line left open: the backend's address unless --server named one, and the
// leaderboard's private code.
void ApplyLaunchEnvironment(const LaunchEnvironment& environment, AppOptions& options);

}  // namespace sv
