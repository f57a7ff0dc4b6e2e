#pragma once
// The command line of the starvault program: game, headless QA runs, data check, math tools.
#include <string>
#include <vector>

namespace sv {

struct LaunchEnvironment;

// Runs the program for these arguments (argv without the program name) and what main read from the
// environment; returns the exit code.
int RunCommandLine(const std::vector<std::string>& args, const LaunchEnvironment& environment);

}  // namespace sv
