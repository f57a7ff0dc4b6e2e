// Crash safety of the balance: a headless game spinning the slot machine is killed with SIGKILL at
// random moments. Each time, the store must open intact and hold the balance of the last write the
// game logged as done (the first-run value, each price taken, each AddCoins, each save), or of the
// very next one when the kill came between the write and its log line. A kill after a losing spin
// must not give its price back.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/pref_store.h"
#include "profile/pref_keys.h"
#include "profile_world.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSpins = 60;
constexpr int kKills = 30;
constexpr const char* kSeed = "20240301";

fs::path WriteSpinScript(const fs::path& folder) {
  const fs::path script = folder / "spin.qa";
  std::ofstream out(script);
  // No offers or panels that would hold the spins up, and no bonus symbol: a bonus game would take
  // the script out of the slot scene.
  out << "frames 1\nset UserData.doubleWinEnabled false\nset UserData.nextBonus 1000000\n"
         "set RidodEzora.bonusIconID -1\n";
  for (int i = 0; i < kSpins; ++i) out << "press Spin\nseconds 3\n";
  return script;
}

// Starts the game headless on its own data folder, with its log output thrown away and its
// script output thrown away too, or sent to `printed` when that is a descriptor.
pid_t StartGame(const fs::path& script, const fs::path& userDir, int printed = -1) {
  const std::string scriptArg = script.string(), dirArg = userDir.string();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(printed >= 0 ? printed : null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(STARVAULT_BINARY, STARVAULT_BINARY, "--headless", "--seed", kSeed, "--data-dir", dirArg.c_str(),
          "--scene", "Reelhaven", "--script", scriptArg.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Waits for the game to end on its own, killing it after `limit`; returns its wait status.
int WaitAtMost(pid_t game, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  int status = 0;
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

// The balances the game logged as written ("Coins saved VALUE"), oldest first.
std::vector<std::string> LoggedBalances(const fs::path& userDir) {
  const std::string marker = "] Coins saved ";
  std::vector<std::string> values;
  for (const char* name : {"starvault.log.1", "starvault.log"}) {
    std::ifstream in(userDir / name);
    for (std::string line; std::getline(in, line);)
      if (auto at = line.find(marker); at != std::string::npos) values.push_back(line.substr(at + marker.size()));
  }
  return values;
}

bool HasDamagedFile(const fs::path& userDir) {
  for (const auto& entry : fs::directory_iterator(userDir))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  return false;
}

TEST(KillTest, AGameKilledAtAnyMomentKeepsEveryCompletedBalanceWrite) {
  test::TempFolder folder;
  const fs::path script = WriteSpinScript(folder.path());

  // A whole run first: the same seed gives the same balances in every run.
  const fs::path referenceDir = folder.path() / "reference";
  const auto started = Clock::now();
  int status = WaitAtMost(StartGame(script, referenceDir), std::chrono::seconds(120));
  const auto runTime = Clock::now() - started;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the spin script failed: " << status;
  const std::vector<std::string> balances = LoggedBalances(referenceDir);
  ASSERT_GE(balances.size(), 10u) << "too few balance writes to test";

  const uint32_t seed = std::random_device{}();
  SCOPED_TRACE("kill times seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> killAfter(
      0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
  size_t killedWithWrites = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path userDir = folder.path() / ("run" + std::to_string(round));
    const pid_t game = StartGame(script, userDir);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
    kill(game, SIGKILL);
    waitpid(game, &status, 0);

    const std::vector<std::string> logged = LoggedBalances(userDir);
    ASSERT_LE(logged.size(), balances.size());
    ASSERT_TRUE(std::equal(logged.begin(), logged.end(), balances.begin())) << "the run went its own way";
    killedWithWrites += !logged.empty();

    Log storeLog;
    storeLog.SetEcho(false);
    auto store = OpenSqlitePrefStore(userDir / "prefs.sqlite", &storeLog);
    EXPECT_EQ(storeLog.TakeRecent(), std::vector<std::string>{}) << "the store did not open cleanly";
    EXPECT_FALSE(HasDamagedFile(userDir));
    const std::string stored = store->Describe(kCoins);
    std::vector<std::string> allowed;
    allowed.push_back(logged.empty() ? "<missing>" : logged.back());
    if (logged.size() < balances.size()) allowed.push_back(balances[logged.size()]);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), stored), allowed.end())
        << "stored " << stored << " after " << logged.size() << " logged writes";
    store.reset();
    std::error_code ignored;
    fs::remove_all(userDir, ignored);
  }
  EXPECT_GT(killedWithWrites, static_cast<size_t>(kKills / 4)) << "most kills came before any write";
}

// One losing spin on a fresh profile, its balance printed once the reels rest, then a long idle
// in which the game is killed: the store must hold the balance with the price taken.
TEST(KillTest, AKillAfterALosingSpinKeepsThePriceTaken) {
  test::TempFolder folder;
  const fs::path script = folder.path() / "lose.qa";
  {
    std::ofstream out(script);
    out << "frames 1\nset UserData.doubleWinEnabled false\nforce-face 1,2,3,1,2,3,10,10,10\npress Spin\n"
           "seconds 3\nprint UserData.coins\nseconds 36000\n";
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const fs::path userDir = folder.path() / "player";
  const pid_t game = StartGame(script, userDir, fds[1]);
  close(fds[1]);
  std::string printed;
  char byte = 0;
  while (printed.find('\n') == std::string::npos && read(fds[0], &byte, 1) == 1) printed += byte;
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill, and its quit saved the balance";

  const std::string prefix = "UserData.coins=";
  ASSERT_EQ(printed.rfind(prefix, 0), 0u) << printed;
  const std::string balance = printed.substr(prefix.size(), printed.size() - prefix.size() - 1);
  ASSERT_LT(std::stof(balance), kFirstRunCoins) << "the spin did not lose";
  auto store = OpenSqlitePrefStore(userDir / "prefs.sqlite", nullptr);
  EXPECT_EQ(store->Describe(kCoins), balance) << "the price of the losing spin came back";
}

}  // namespace
}  // namespace sv
