#pragma once
// Debian's chromium, run headless by a test: each run a process group of its own with a fresh
// profile folder, its output and log in files, ended as a whole when it overruns.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace sv::server::testing {

// The chromium program on PATH ("" when it is not installed).
std::filesystem::path FindChromium();

// The program and the switches every headless run starts with; `work` holds its profile.
std::vector<std::string> HeadlessChromiumArgs(const std::filesystem::path& chromium, const std::filesystem::path& work);

struct ChromiumRun {
  bool finished = false;  // exited within the time
  int exitCode = -1;
  std::string out;  // what it printed (the DOM, for --dump-dom)
  std::string log;  // its stderr
};

// Runs `chromium` headless on `url` with `args` (--dump-dom, --screenshot=FILE, ...); `work` holds
// its profile and files.
ChromiumRun RunHeadlessChromium(const std::filesystem::path& chromium, const std::vector<std::string>& args,
                                const std::string& url, const std::filesystem::path& work,
                                std::chrono::seconds timeout = std::chrono::seconds(90));

}  // namespace sv::server::testing
