#pragma once
// The slot machine's reading of its machine file (data/machines/<name>.json, see machine_file.h):
// the same fields and limits the math tools read, into the slot machine's own fields, with the
// line drawings resolved as scene objects.
#include <string>

#include "platform/scene_builder.h"
#include "slot/ridod_ezora.h"

namespace sv {

// Reads the machine file `machine` into the slot machine and checks that it can be played;
// problems are data errors of the engine. Returns true when there was none.
bool LoadMachineConfig(RidodEzora& slot, const std::string& machine, SceneLinks& links);

}  // namespace sv
