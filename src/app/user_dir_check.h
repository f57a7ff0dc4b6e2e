#pragma once
// Whether the player's data folder can hold the game's files: it is made when missing, and a
// probe file is written and removed in it. The game refuses to start on a folder it cannot write
// rather than play on with nothing saved.
#include <filesystem>
#include <string>

namespace sv {

// "" when the folder exists (or was made) and takes a new file; otherwise why not.
std::string UserDirProblem(const std::filesystem::path& dir);

}  // namespace sv
