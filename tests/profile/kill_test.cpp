// Crash safety of the balance: a headless game spinning the slot machine is killed with SIGKILL at
// random moments. Each time, the store must open intact and hold the balance of the last write the
// game logged as done (the first-run value, each price taken, each AddCoins, each save), or of the
// very next one when the kill came between the write and its log line. A kill after a losing spin
// must not give its price back.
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

#include "kill_harness.h"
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

// The spin script with the seed all these runs share.
kill::Play SpinPlay(const fs::path& folder) { return {WriteSpinScript(folder), "20240301", {"--scene", "Reelhaven"}}; }

TEST(KillTest, AGameKilledAtAnyMomentKeepsEveryCompletedBalanceWrite) {
  test::TempDir folder;
  const kill::Play play = SpinPlay(folder.path());

  // A whole run first: the same seed gives the same balances in every run.
  const fs::path referenceDir = folder.path() / "reference";
  const auto started = Clock::now();
  int status = kill::WaitAtMost(kill::StartGame(STARVAULT_BINARY, play, referenceDir), std::chrono::seconds(120));
  const auto runTime = Clock::now() - started;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the spin script failed: " << status;
  const std::vector<std::string> balances = kill::LoggedBalances(referenceDir);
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
    const pid_t game = kill::StartGame(STARVAULT_BINARY, play, userDir);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
    kill::KillNow(game);

    const kill::Aftermath after = kill::Inspect(userDir, balances);
    ASSERT_FALSE(after.diverged) << "the run went its own way";
    killedWithWrites += after.logged > 0;
    EXPECT_TRUE(after.openedClean) << "the store did not open cleanly:\n" << after.storeLog;
    EXPECT_EQ(after.quarantined, 0);
    EXPECT_EQ(after.badKeys, std::vector<std::string>{});
    EXPECT_TRUE(after.balanceKept) << "stored " << after.stored << " after " << after.logged << " logged writes";
    std::error_code ignored;
    fs::remove_all(userDir, ignored);
  }
  EXPECT_GT(killedWithWrites, static_cast<size_t>(kKills / 4)) << "most kills came before any write";
}

// One losing spin on a fresh profile, its balance printed once the reels rest, then a long idle
// in which the game is killed: the store must hold the balance with the price taken.
TEST(KillTest, AKillAfterALosingSpinKeepsThePriceTaken) {
  test::TempDir folder;
  const fs::path script = folder.path() / "lose.qa";
  {
    std::ofstream out(script);
    out << "frames 1\nset UserData.doubleWinEnabled false\nforce-face 1,2,3,1,2,3,10,10,10\npress Spin\n"
           "seconds 3\nprint UserData.coins\nseconds 36000\n";
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const fs::path userDir = folder.path() / "player";
  const pid_t game = kill::StartGame(STARVAULT_BINARY, {script, "20240301", {"--scene", "Reelhaven"}}, userDir, fds[1]);
  close(fds[1]);
  std::string printed;
  char byte = 0;
  while (printed.find('\n') == std::string::npos && read(fds[0], &byte, 1) == 1) printed += byte;
  ::kill(game, SIGKILL);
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
