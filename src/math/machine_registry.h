#pragma once
// The machines the simulator knows, by name. A machine is added with one entry in
// machine_registry.cpp: its name and how to build it from the data folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/sim_machine.h"
#include "math/three_reel_math.h"

namespace sv {

struct MachineRequest {
  std::filesystem::path dataDir;
  PlaySettings settings;  // lines 0 means all
};

struct MachineEntry {
  std::string name;
  std::string description;
  bool cascades = false;  // a cascading machine (its exact figures cover the first drop)
  // Builds the machine, or returns null and sets `error` (naming file, key and value).
  std::function<std::unique_ptr<SimMachine>(const MachineRequest&, std::string& error)> make;
};

const std::vector<MachineEntry>& RegisteredMachines();
const MachineEntry* FindMachine(const std::string& name);

// Builds a three-reel machine from data/machines/<name>.json.
std::unique_ptr<SimMachine> MakeThreeReelMachine(const std::string& name, const MachineRequest& request,
                                                 std::string& error);

}  // namespace sv
