#include "app/user_dir_check.h"

#include <fstream>
#include <system_error>

namespace sv {

namespace fs = std::filesystem;

std::string UserDirProblem(const fs::path& dir) {
  // Every step reports through an error code: a folder that cannot be entered is a reason, not
  // an exception.
  std::error_code ec, statError;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, statError)) return ec ? ec.message() : statError ? statError.message() : "not a folder";
  const fs::path probe = dir / ".starvault-write-probe";
  {
    std::ofstream file(probe, std::ios::binary | std::ios::trunc);
    if (!(file << "ok") || !file.flush()) {
      fs::remove(probe, ec);
      return "cannot write files in it";
    }
  }
  fs::remove(probe, ec);
  return "";
}

}  // namespace sv
