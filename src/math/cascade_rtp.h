#pragma once
// `starvault rtp` for a cascading machine: the exact figures of the first drop (text, JSON or
// the math sheet), saying that the whole return is simulated.
#include <ostream>

#include "math/command_args.h"
#include "math/machine_options.h"

namespace sv {

int RunCascadeRtp(const MachineOptions& options, const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace sv
