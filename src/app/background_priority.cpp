/*
 * Gives the calling thread the weakest nice value on Linux; elsewhere it does nothing.
 */
#include "app/background_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace sv {

void LowerThisThreadsPriority() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace sv
