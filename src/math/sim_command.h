#pragma once
// `starvault sim`: Monte Carlo simulation of a registered machine on several threads. `args` are
// the words after "sim"; returns the process exit code: 0, 1 when the machine cannot be loaded
// or lacks the asked setting, 2 for a malformed command line. Results go to `out` and depend only on the options (the seed and the thread count
// included); timing and progress go to `err`, except the timing keys of --json.
#include <ostream>
#include <string>
#include <vector>

namespace sv {

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sv
