#pragma once
// Reads the math of a three-reel machine from its data file (data/machines/<name>.json): the
// symbols' frequencies and types, the paylines' rows and the pick bonus's prize factors. Other
// keys of the file (pictures, geometry, sounds) belong to the game and are not read here.
#include <filesystem>
#include <optional>
#include <string>

#include "math/three_reel_math.h"

namespace sv {

struct MachineLoad {
  std::optional<ThreeReelMath> math;
  std::string error;  // "file: key: problem", set when math is empty
};

// The game data beside the running program (share/starvault of its install or build tree).
std::filesystem::path DefaultDataDir();
std::filesystem::path MachineFile(const std::filesystem::path& dataDir, const std::string& name);

MachineLoad LoadThreeReelMath(const std::filesystem::path& file, const std::string& name);
// The same from text already read; `source` names it in messages, picture names are checked
// against the sprites of `dataDir`.
MachineLoad ParseThreeReelMath(const std::string& text, const std::string& source, const std::string& name,
                               const std::filesystem::path& dataDir);

}  // namespace sv
