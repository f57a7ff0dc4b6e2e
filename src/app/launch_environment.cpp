/*
 * Merges start-up values into the options: a server already set wins, the private code is
 * overwritten.
 */
#include "app/launch_environment.h"

namespace sv {

void ApplyLaunchEnvironment(const LaunchEnvironment& environment, AppOptions& options) {
  if (options.services.server.empty()) options.services.server = environment.server;
  options.leaderboardPrivateCode = environment.leaderboardPrivateCode;
}

}  // namespace sv
