#pragma once
// The command line of the starvault program: game, headless QA runs, data check, math tools.
#include <string>
#include <vector>

namespace sv {

// Runs the program for these arguments (argv without the program name); returns the exit code.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace sv
