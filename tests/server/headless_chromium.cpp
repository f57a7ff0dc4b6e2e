/*
 * Finds a Chromium binary and runs it once on a URL, collecting how it exited and what it wrote.
 * The runner joins the shared switches, the caller's arguments and the URL into one command line,
 * spawns it with stdout and stderr sent to files in the work folder, then polls until the child
 * exits or the deadline passes. Output goes to files rather than pipes, so the child cannot block
 * on a full pipe while the parent sleeps. The files are read back after the child has been reaped.
 */
#include "headless_chromium.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace sv::server::testing {
namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> CommandLine(const std::filesystem::path& chromium, const std::vector<std::string>& args,
                                     const std::string& url, const std::filesystem::path& work) {
  std::vector<std::string> all = HeadlessChromiumArgs(chromium, work);
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(url);
  return all;
}

}  // namespace

std::vector<std::string> HeadlessChromiumArgs(const std::filesystem::path& chromium, const std::filesystem::path& work) {
  std::vector<std::string> all = {chromium.string(), "--headless", "--disable-gpu", "--hide-scrollbars",
                                  "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                                  "--disable-background-networking", "--disable-component-update",
                                  "--disable-sync", "--disable-dev-shm-usage", "--mute-audio",
                                  "--user-data-dir=" + (work / "profile").string()};
  // Chromium refuses to start as root with its sandbox on (and a container's root has no user
  // namespaces to give it one); run as any other user, it keeps the sandbox.
  if (geteuid() == 0) all.push_back("--no-sandbox");
  return all;
}

std::filesystem::path FindChromium() {
  const char* path = std::getenv("PATH");
  // Folder order outranks name order: chromium-browser in an earlier folder wins over chromium in
  // a later one.
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* name : {"chromium", "chromium-browser"}) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return {};
}

ChromiumRun RunHeadlessChromium(const std::filesystem::path& chromium, const std::vector<std::string>& args,
                                const std::string& url, const std::filesystem::path& work,
                                std::chrono::seconds timeout) {
  std::filesystem::create_directories(work);
  const std::filesystem::path outFile = work / "stdout.txt";
  const std::filesystem::path logFile = work / "stderr.txt";
  std::vector<std::string> all = CommandLine(chromium, args, url, work);
  std::vector<char*> argv;
  // argv points into the strings of `all`, so `all` must stay alive and unchanged until the spawn
  // call returns.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // O_TRUNC keeps a second run in the same work folder from showing the first one's output.
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own, to end it whole
  // Group 0 means the child's own pid becomes its group id, which is what lets kill(-pid) below
  // reach its helpers too.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ChromiumRun run;
  // posix_spawn returns the error instead of setting errno; the caller then sees finished == false
  // and exitCode -1.
  if (spawned != 0) {
    run.log = "cannot start " + chromium.string();
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      // This wait blocks, but briefly after SIGKILL, and reaps the child so that no zombie stays.
      // On this path `out` stays empty and exitCode stays -1.
      waitpid(pid, &status, 0);
      run.log = ReadFile(logFile) + "\n(killed after " + std::to_string(timeout.count()) + " s)";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);  // helpers it may have left behind
  run.finished = true;
  // A child ended by a signal counts as finished but reports -1, so callers need both fields to
  // tell a crash from a timeout.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(outFile);
  run.log = ReadFile(logFile);
  return run;
}

}  // namespace sv::server::testing
