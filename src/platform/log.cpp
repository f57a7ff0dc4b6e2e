/*
 * Sends each line to stderr if echo is on, to the file if one is open, and to two bounded memory
 * buffers.
 */
#include "platform/log.h"

namespace sv {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::OpenFile(const std::filesystem::path& file, size_t maxBytes) {
  if (file_) std::fclose(file_);
  path_ = file;
  maxBytes_ = maxBytes;
  std::error_code ec;
  // The file is opened for appending, so what it already holds counts toward the limit.
  written_ = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  file_ = std::fopen(file.c_str(), "a");
}

void Log::Rotate() {
  std::fclose(file_);
  std::error_code ec;
  std::filesystem::rename(path_, path_.string() + ".1", ec);
  file_ = std::fopen(path_.c_str(), "w");
  written_ = 0;
}

void Log::Write(const char* level, const std::string& line) {
  if (echo_) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
  if (file_) {
    written_ += static_cast<size_t>(std::fprintf(file_, "[%s] %s\n", level, line.c_str()));
    std::fflush(file_);
    if (written_ > maxBytes_) Rotate();
  }
  recent_.push_back(line);
  // Dropping 10000 lines at once keeps the costly shift rare; a reader more than 20000 lines
  // behind loses the oldest.
  if (recent_.size() > 20000) recent_.erase(recent_.begin(), recent_.begin() + 10000);
  history_.push_back(line);
  // Trims from 5001 lines to 4001.
  if (history_.size() > 5000) history_.erase(history_.begin(), history_.begin() + 1000);
}

std::vector<std::string> Log::TakeRecent() {
  std::vector<std::string> out;
  out.swap(recent_);
  return out;
}

}  // namespace sv
