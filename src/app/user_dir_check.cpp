/*
 * Tries out a folder by creating it if needed and writing a small file there, then returns the
 * first problem as text.
 */
#include "app/user_dir_check.h"

#include <fstream>
#include <system_error>

namespace sv {

namespace fs = std::filesystem;

std::string UserDirProblem(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) return ec ? ec.message() : "not a folder";
  const fs::path probe = dir / ".starvault-write-probe";
  {
    std::ofstream file(probe, std::ios::binary | std::ios::trunc);
    // Flushing brings out write errors that buffering would hide.
    if (!(file << "ok") || !file.flush()) {
      fs::remove(probe, ec);
      return "cannot write files in it";
    }
  }
  fs::remove(probe, ec);
  return "";
}

}  // namespace sv
