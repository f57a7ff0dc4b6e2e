#pragma once
// The server's clock: whole seconds since the Unix epoch, the time its records and tokens carry.
#include <cstdint>

namespace sv::server {

int64_t UnixSecondsNow();

}  // namespace sv::server
