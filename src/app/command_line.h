#pragma once
// The command line of the starvault program: game, headless QA runs, data check, math tools.
#include <filesystem>
#include <string>
#include <vector>

namespace sv {

// What main reads from the process for the command line: the environment is read there alone.
struct ProgramEnvironment {
  std::filesystem::path program;       // the running executable
  std::string gameData;                // STARVAULT_GAME_DATA
  std::string server;                  // STARVAULT_SERVER: the backend (scripts/play.sh sets it)
  std::string leaderboardPrivateCode;  // STARVAULT_LEADERBOARD_PRIVATE_CODE
};

// Runs the program for these arguments (argv without the program name); returns the exit code.
int RunCommandLine(const std::vector<std::string>& args, const ProgramEnvironment& environment);

}  // namespace sv
