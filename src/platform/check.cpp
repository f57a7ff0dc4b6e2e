/*
 * Ends the process on a failed check, flushing stderr first because abort need not flush streams.
 */
#include "platform/check.h"

#include <cstdio>
#include <cstdlib>

namespace sv {

void CheckFailed(const char* file, int line, const char* condition, const char* message) {
  std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace sv
