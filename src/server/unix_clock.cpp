/*
 * Reads the system clock, so results can jump when that clock is adjusted.
 */
#include "server/unix_clock.h"

#include <chrono>

namespace sv::server {

int64_t UnixSecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace sv::server
