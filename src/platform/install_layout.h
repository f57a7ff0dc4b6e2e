#pragma once
// Where the programs find their own data, with no path of the build machine compiled in. An
// install keeps bin/starvault beside share/starvault (and share/starvault-server); a build tree
// has the same shape, because CMake links <build>/share/starvault to the source data folder and
// the programs sit one folder below the build folder.
#include <filesystem>
#include <string>

namespace sv {

// The running program's own file (/proc/self/exe), made absolute; empty if it cannot be read.
std::filesystem::path RunningProgram();

// <prefix>/share/<folder> for a program at <prefix>/<any folder>/<program>.
std::filesystem::path ShareFolderBeside(const std::filesystem::path& program, const std::string& folder);

// The ways the game's data folder can be named, strongest first; an empty one is not given.
struct GameDataChoice {
  std::string flag;         // --game-data
  std::string environment;  // STARVAULT_GAME_DATA
  std::filesystem::path program;
};
std::filesystem::path FindGameData(const GameDataChoice& choice);

}  // namespace sv
