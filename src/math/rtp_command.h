#pragma once
// `starvault rtp`: the exact return of a three-reel machine, as text, JSON or its Markdown math
// sheet. `args` are the words after "rtp"; returns the process exit code (0, 1 for a data error,
// 2 for a usage error).
#include <ostream>
#include <string>
#include <vector>

namespace sv {

int RunRtpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sv
