/*
 * Connects machine names to the functions that build them: a caller finds an entry by name and
 * runs its `make`. The three-reel builder loads the data before resolving the settings, which are
 * checked against that machine.
 */
#include "math/machine_registry.h"

#include "math/cascade_sim.h"
#include "math/machine_loader.h"
#include "math/three_reel_sim.h"

namespace sv {

std::unique_ptr<SimMachine> MakeThreeReelMachine(const std::string& name, const MachineRequest& request,
                                                 std::string& error) {
  MachineLoad load = LoadThreeReelMath(MachineFile(request.dataDir, name), name);
  if (!load.math) {
    error = load.error;
    return nullptr;
  }
  // The request is const, so the settings are resolved in a copy.
  PlaySettings settings = request.settings;
  error = ResolveSettings(*load.math, settings);
  if (!error.empty()) return nullptr;
  return std::make_unique<ThreeReelSimMachine>(std::move(*load.math), settings);
}

const std::vector<MachineEntry>& RegisteredMachines() {
  // Built on the first call and kept until the program ends, so the pointers from FindMachine stay
  // valid.
  static const std::vector<MachineEntry> machines = {
      {"reelhaven", "the three-reel machine with paylines, wilds and the pick bonus", false,
       [](const MachineRequest& request, std::string& error) {
         return MakeThreeReelMachine("reelhaven", request, error);
       }},
      {"dropverer", "the cascading 5 x 3 machine with line pays, wilds, explosions and free spins", true,
       [](const MachineRequest& request, std::string& error) {
         return MakeCascadeMachine("dropverer", request.dataDir, request.settings, error);
       }},
  };
  return machines;
}

// The match is exact, including case; an unknown name gives null.
const MachineEntry* FindMachine(const std::string& name) {
  for (const MachineEntry& m : RegisteredMachines())
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace sv
