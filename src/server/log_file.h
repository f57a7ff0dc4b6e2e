#pragma once
// The server's log as a file, appended to one whole line at a time from any thread. Reopen() opens
// the file by its name again, so that a log rotated away (renamed) is followed by a fresh file.
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace sv::server {

class LogFile {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  explicit LogFile(std::filesystem::path file);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(const std::string& line);
  // False (the old file kept) when the file cannot be opened again.
  bool Reopen();

 private:
  std::FILE* Open() const;

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::FILE* out_ = nullptr;  // guarded by mutex_
};

}  // namespace sv::server
