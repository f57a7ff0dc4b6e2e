#pragma once
// Keeps a damaged file for later inspection by moving it aside instead of deleting it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sv {

// Moves `file` to "<file>.damaged-<UTC time as YYYYMMDDTHHMMSSZ>" ("-2", "-3"... appended when that
// name is taken) and each existing "<file><suffix>" to the new name plus the same suffix. Returns
// the new name of `file`, or nullopt with `error` set when a move fails.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& siblingSuffixes,
                                                          std::string& error);

}  // namespace sv
