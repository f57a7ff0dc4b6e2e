#pragma once
// The machine file of a three-reel slot (data/machines/<name>.json): the symbols in ID order,
// the paylines, the strip and motion tunables, and the pick bonus's prize factors.
#include <filesystem>
#include <string>

#include "platform/scene_builder.h"
#include "slot/ridod_ezora.h"

namespace sv {

std::filesystem::path MachineFilePath(const Engine& engine, const std::string& machine);

// Reads the machine file `machine` into the slot machine; line drawings are scene objects
// resolved through `links`. Problems are data errors of the engine.
void LoadMachineConfig(RidodEzora& slot, const std::string& machine, SceneLinks& links);

// The same from a reader over the file's contents (which must outlive the call, not the links).
void ReadMachineConfig(RidodEzora& slot, const DataReader& data, SceneLinks& links);

}  // namespace sv
