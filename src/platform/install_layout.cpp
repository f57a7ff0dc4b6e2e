/*
 * Finds the game's data folder: an explicit choice wins, and otherwise the place of the program's
 * own file decides.
 */
#include "platform/install_layout.h"

namespace sv {

std::filesystem::path RunningProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

std::filesystem::path ShareFolderBeside(const std::filesystem::path& program, const std::string& folder) {
  // For /opt/sv/bin/starvault the first parent_path gives /opt/sv/bin, the second /opt/sv, the
  // prefix.
  return (program.parent_path().parent_path() / "share" / folder).lexically_normal();
}

std::filesystem::path FindGameData(const GameDataChoice& choice) {
  if (!choice.flag.empty()) return choice.flag;
  if (!choice.environment.empty()) return choice.environment;
  return ShareFolderBeside(choice.program, "starvault");
}

}  // namespace sv
