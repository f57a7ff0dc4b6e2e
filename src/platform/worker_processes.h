#pragma once
// Work split over child processes, for tools whose work cannot share one process between threads
// (the immediate-mode GUI has one process-wide context). [0, count) is cut into contiguous shares,
// one per worker; each child runs its share and sends back a list of whole numbers through a pipe.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sv {

// The shares' lists in share order; a share whose worker could not be started, died or sent too
// little comes back empty (nullopt). With one worker, or a count of one, no process is started.
std::vector<std::optional<std::vector<int32_t>>> RunInWorkerProcesses(
    int64_t count, int workers, const std::function<std::vector<int32_t>(int64_t begin, int64_t end)>& work);

// The first index of share `share` of `shares` over [0, count).
inline int64_t ShareBegin(int64_t count, int shares, int share) { return count * share / shares; }

}  // namespace sv
