// What the program does when the machine around it cannot give the game what it needs: a window
// game without a display stops with 1 unless the offscreen driver was asked for, a second game on
// a data folder another game holds stops with 1, a folder the player may not enter is refused,
// and a file-size limit refuses writes as a full disk does: the banner, the saves left whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "program_run.h"

extern char** environ;

namespace sv {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunStarvault;
using SteadyClock = std::chrono::steady_clock;

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("starvault-start-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Script(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::string User() const { return (dir_ / "user").string(); }
  fs::path dir_;
};

TEST_F(StartUpTest, WithoutADisplayTheWindowGameStopsUnlessTheOffscreenDriverWasAskedFor) {
  struct Case {
    std::string prefix;
    int rc;
    std::string stderrHas;
  };
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  const std::vector<Case> cases = {
      {noDisplay, 1, "error: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)"},
      {noDisplay + " DISPLAY=:97", 1, "error: no display to open the window on (DISPLAY=:97 cannot be opened)"},
      // Asked for, the offscreen game runs until it is stopped (timeout's exit code).
      {noDisplay + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 30 4", 124, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    const Outcome o = RunStarvault("--offline --scene EngineCheck --data-dir " + User(), dir_, c.prefix);
    EXPECT_EQ(o.rc, c.rc) << o.err;
    if (c.stderrHas.empty()) EXPECT_EQ(o.err.find("error: "), std::string::npos) << o.err;
    else EXPECT_NE(o.err.find(c.stderrHas), std::string::npos) << o.err;
  }
}

// Starts the window game (on the tests' dummy video driver) without waiting for it.
pid_t StartWindowGame(const std::string& userDir) {
  std::vector<std::string> args = {STARVAULT_BINARY, "--offline", "--scene", "EngineCheck", "--data-dir", userDir};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// The exit code of `pid` within `limit`, else -1 (the game is then killed).
int WaitAtMost(pid_t pid, std::chrono::seconds limit) {
  const auto end = SteadyClock::now() + limit;
  int status = 0;
  while (SteadyClock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

TEST_F(StartUpTest, ASecondGameOnADataFolderAnotherGameHoldsIsRefused) {
  const std::string script = Script("print.qa", "print scene\n");
  const std::string headless = "--headless --scene EngineCheck --script " + script + " --data-dir " + User();
  const pid_t first = StartWindowGame(User());
  ASSERT_GT(first, 0);
  // The game opens its log once it holds the folder.
  const auto end = SteadyClock::now() + std::chrono::seconds(60);
  while (!fs::exists(dir_ / "user" / "starvault.log") && SteadyClock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(dir_ / "user" / "starvault.log")) << "the first game did not start";

  const Outcome second = RunStarvault(headless, dir_);
  EXPECT_EQ(second.rc, 1);
  EXPECT_NE(second.err.find("error: cannot use the data folder " + User() +
                            ": another starvault game is using it (one game per data folder)"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(second.out, "");

  kill(first, SIGTERM);  // the window's quit
  EXPECT_EQ(WaitAtMost(first, std::chrono::seconds(60)), 0);
  const Outcome after = RunStarvault(headless, dir_);
  EXPECT_EQ(after.rc, 0) << after.err;
  EXPECT_EQ(after.out, "scene=EngineCheck\n");
}

// Root enters every folder; the program then runs as the user nobody, when that user may run it.
std::string AsUserTheRightsApplyTo(const fs::path& dir) {
  if (geteuid() != 0) return "";
  const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  return RunStarvault("--version", dir, asNobody).rc == 0 ? asNobody : "unavailable";
}

TEST_F(StartUpTest, ADataFolderInAFolderThePlayerMayNotEnterIsRefused) {
  const std::string as = AsUserTheRightsApplyTo(dir_);
  if (as == "unavailable")
    GTEST_SKIP() << "running as root, and the user nobody cannot run the program from here; the "
                    "command-line cases of a symbolic-link loop and an overlong name take the same path";
  fs::create_directory(dir_ / "closed");
  fs::permissions(dir_ / "closed", fs::perms::owner_all);  // the owner's alone: not this user's
  if (geteuid() != 0) fs::permissions(dir_ / "closed", fs::perms::none);
  const std::string script = Script("print.qa", "print scene\n");
  const std::string below = (dir_ / "closed" / "below").string();
  const Outcome o = RunStarvault("--headless --scene EngineCheck --script " + script + " --data-dir " + below, dir_, as);
  fs::permissions(dir_ / "closed", fs::perms::owner_all);
  EXPECT_EQ(o.rc, 1);
  EXPECT_NE(o.err.find("error: cannot use the data folder " + below + ": Permission denied"), std::string::npos)
      << o.err;
}

// The program under a file-size limit of two blocks (the folder's write probe fits, a page of
// the store does not), its output through a pipe.
Outcome RunWithoutRoomToGrow(const std::string& args) {
  const std::string command = "ulimit -f 2 && exec " + std::string(STARVAULT_BINARY) + " " + args + " 2>&1";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.out.append(buffer, n);
  const int status = pclose(pipe);
  o.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST_F(StartUpTest, AFileSizeLimitIsAFullDiskTheBannerShowsAndTheSavesStayWhole) {
  const std::string save = Script("save.qa",
                                  "scene Reelhaven\nframes 2\nset UserData.currentBet 2\npause\nprint pref CurrentBet\n");
  const std::string change = Script("change.qa",
                                    "scene Reelhaven\nframes 2\nset UserData.currentBet 1\npause\nresume\nframes 2\n"
                                    "print pref CurrentBet\nprint gui\n");
  const std::string look = Script("look.qa", "scene Reelhaven\nframes 2\nprint pref CurrentBet\n");
  const std::string args = " --headless --offline --seed 1 --data-dir " + User() + " --script ";

  const Outcome saved = RunStarvault(args + save, dir_);
  ASSERT_EQ(saved.rc, 0) << saved.err;
  ASSERT_NE(saved.out.find("pref CurrentBet=2\n"), std::string::npos) << saved.out;

  const Outcome limited = RunWithoutRoomToGrow(args + change);
  EXPECT_EQ(limited.rc, 0) << "not ended by SIGXFSZ\n" << limited.out;
  EXPECT_NE(limited.out.find("pref CurrentBet=1\n"), std::string::npos) << "the change is held\n" << limited.out;
  EXPECT_NE(limited.out.find("gui label \"Progress cannot be saved\""), std::string::npos) << limited.out;

  const Outcome after = RunStarvault(args + look, dir_);
  EXPECT_EQ(after.rc, 0) << after.err;
  EXPECT_NE(after.out.find("pref CurrentBet=2\n"), std::string::npos) << "the last save is whole\n" << after.out;
  for (const auto& entry : fs::directory_iterator(dir_ / "user"))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace sv
