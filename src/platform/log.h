#pragma once
// The engine log: plain diagnostic lines written to stderr and to a rotating file, and kept in
// memory so that a QA script or a test can read what was logged since it last looked.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace sv {

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Writes a line. The text is kept exactly as given; the file and stderr get a level prefix.
  void Info(const std::string& line) { Write("info", line); }
  void Warn(const std::string& line) { Write("warn", line); }
  void Error(const std::string& line) { Write("error", line); }

  // Also write to `file`; it is rotated to "<file>.1" when it grows past `maxBytes`.
  void OpenFile(const std::filesystem::path& file, size_t maxBytes = 1 << 20);
  void SetEcho(bool toStderr) { echo_ = toStderr; }

  // Every line since the last call, oldest first.
  std::vector<std::string> TakeRecent();
  // Every line since the log started (bounded to the newest 5000), for the developer overlay.
  const std::vector<std::string>& History() const { return history_; }

 private:
  void Write(const char* level, const std::string& line);
  void Rotate();

  bool echo_ = true;
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  size_t maxBytes_ = 0;
  size_t written_ = 0;
  std::vector<std::string> recent_;
  std::vector<std::string> history_;
};

}  // namespace sv
