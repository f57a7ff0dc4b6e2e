#pragma once
// `starvault rtp`: the exact return of a three-reel machine, as text, JSON or its Markdown math
// sheet. `args` are the words after "rtp"; returns the process exit code: 0, 1 when the machine
// cannot be loaded or lacks the asked setting (e.g. more lines than it has), 2 for a malformed
// command line.
#include <ostream>
#include <string>
#include <vector>

namespace sv {

int RunRtpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sv
