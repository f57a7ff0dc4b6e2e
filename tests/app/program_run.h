#pragma once
// Runs the starvault program through the shell and collects its exit code and output.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sv::test {

struct Outcome {
  int rc = -1;  // the exit code; -1 when a signal ended the program
  std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `prefix` comes before the program in the command (environment changes, a wrapper such as
// timeout); stdout and stderr are kept in files of `dir`.
inline Outcome RunStarvault(const std::string& args, const std::filesystem::path& dir, const std::string& prefix = "") {
  const std::filesystem::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  const std::string command =
      prefix + " " + std::string(STARVAULT_BINARY) + " " + args + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

}  // namespace sv::test
