// The starvault program: the game in a window, headless QA runs, the data check and the math tools.
// The one place that reads the environment; the rest of the game is handed what it says.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launch_environment.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sv::LaunchEnvironment environment;
  environment.server = Variable("STARVAULT_SERVER");
  environment.leaderboardPrivateCode = Variable("STARVAULT_LEADERBOARD_PRIVATE_CODE");
  return sv::RunCommandLine(args, environment);
}
