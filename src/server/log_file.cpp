/*
 * Appends lines to a log file through one stdio handle; the mutex guards it, so Reopen swaps it
 * between two writes and no line is split.
 */
#include "server/log_file.h"

#include <stdexcept>

namespace sv::server {

LogFile::LogFile(std::filesystem::path file) : file_(std::move(file)) {
  out_ = Open();
  if (!out_) throw std::runtime_error("cannot open the log file " + file_.string());
}

LogFile::~LogFile() {
  if (out_) std::fclose(out_);
}

std::FILE* LogFile::Open() const { return std::fopen(file_.c_str(), "a"); }

void LogFile::Write(const std::string& line) {
  std::lock_guard lock(mutex_);
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

bool LogFile::Reopen() {
  // Opened before the lock and before the old handle is closed, so a failure leaves out_ usable.
  std::FILE* fresh = Open();
  if (!fresh) return false;
  std::lock_guard lock(mutex_);
  std::fclose(out_);
  out_ = fresh;
  return true;
}

}  // namespace sv::server
