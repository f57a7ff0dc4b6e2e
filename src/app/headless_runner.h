#pragma once
// Headless runs: the real game with no window and no audio device, driven by a QA script.
#include <ostream>
#include <string>

namespace sv {

struct AppOptions;

// Starts the game with `options` (headless) and runs the script file; returns the exit code
// (0 done, 2 script error, 1 unreadable script). The script's output goes to `out`, its errors
// to `err` (the same stream when none is given).
int RunHeadless(const AppOptions& options, const std::string& scriptPath, std::ostream& out, std::ostream& err);
int RunHeadless(const AppOptions& options, const std::string& scriptPath, std::ostream& out);

}  // namespace sv
