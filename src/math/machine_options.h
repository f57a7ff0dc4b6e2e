#pragma once
// The options both math commands share: which machine, where its data lives, and how it is
// played (lines, bet, boosts).
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "math/command_args.h"
#include "math/three_reel_math.h"

namespace sv {

struct MachineOptions {
  std::string machine = "reelhaven";
  std::filesystem::path dataDir;  // the folder holding machines/<name>.json
  PlaySettings settings;          // lines 0 means all; bet index -1 the machine's starting bet
};

// The shared flags followed by a command's own.
std::vector<FlagInfo> WithMachineFlags(std::initializer_list<FlagInfo> own);

// Reads the shared flags; returns "" or an error text.
std::string ReadMachineOptions(const CommandArgs& args, MachineOptions& options);

}  // namespace sv
