/*
 * Copies environment values into the launch options, keeping a server already set but replacing
 * the code.
 */
#include "app/program_environment.h"

namespace sv {

void ApplyEnvironment(const ProgramEnvironment& environment, AppOptions& options) {
  if (options.services.server.empty()) options.services.server = environment.server;
  options.leaderboardPrivateCode = environment.leaderboardPrivateCode;
}

}  // namespace sv
