#pragma once
// The command line of the starvault program: game, headless QA runs, data check, math tools.
#include <filesystem>
#include <string>
#include <vector>

namespace sv {

// What main reads from the process for the command line: the environment is read there alone.
struct ProgramEnvironment {
  std::filesystem::path program;  // the running executable
  std::string gameData;           // STARVAULT_GAME_DATA
};

// Runs the program for these arguments (argv without the program name); returns the exit code.
int RunCommandLine(const std::vector<std::string>& args, const ProgramEnvironment& environment);

}  // namespace sv
