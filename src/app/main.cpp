// The starvault program: the game in a window, headless QA runs, the data check and the math tools.
// The one place that reads the environment; the rest of the game is handed what it says.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/install_layout.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sv::ProgramEnvironment environment;
  environment.program = sv::RunningProgram();
  if (const char* gameData = std::getenv("STARVAULT_GAME_DATA")) environment.gameData = gameData;
  if (const char* server = std::getenv("STARVAULT_SERVER")) environment.server = server;
  if (const char* code = std::getenv("STARVAULT_LEADERBOARD_PRIVATE_CODE")) environment.leaderboardPrivateCode = code;
  return sv::RunCommandLine(args, environment);
}
