#pragma once
// Killing a headless game at random moments and checking the store it leaves behind: the pieces
// shared by the kill tests and the long kill run (tests/tools/kill_runner.cpp).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace sv::kill {

// One QA script to play and how to start the game for it (its "# seed N" and "# args ..." lines).
struct Play {
  std::filesystem::path script;
  std::string seed = "1";
  std::vector<std::string> args;
};

// Reads the seed and extra arguments from a script's header comments, as the scenario runner does.
Play PlayOf(const std::filesystem::path& script);

// Starts `game` headless on its own data folder. Its log output is thrown away, and its script
// output too, or sent to `printed` when that is a descriptor.
pid_t StartGame(const std::string& game, const Play& play, const std::filesystem::path& userDir, int printed = -1);

// Waits for the game to end on its own, killing it after `limit`; returns its wait status.
int WaitAtMost(pid_t game, std::chrono::milliseconds limit);

// Kills the game with SIGKILL and reaps it.
void KillNow(pid_t game);

// The balances the game logged as written (lines "[info] Coins saved VALUE"), oldest first.
std::vector<std::string> LoggedBalances(const std::filesystem::path& userDir);

// The files the store moved aside as damaged.
int QuarantinedFiles(const std::filesystem::path& userDir);

// What a killed game left in its data folder.
struct Aftermath {
  bool openedClean = false;        // the store opened and logged nothing
  int quarantined = 0;             // files moved aside as damaged
  std::vector<std::string> badKeys;  // "KEY: what the read logged", also keys the game does not know
  bool diverged = false;           // the run's logged balances are not a prefix of the reference's
  size_t logged = 0;               // balance writes the run logged
  std::string stored;              // the balance in the store ("<missing>" when absent)
  bool balanceKept = false;        // the last logged write, or the very next one of the reference
  std::string storeLog;            // what opening the store logged
  bool ok() const { return openedClean && quarantined == 0 && badKeys.empty() && !diverged && balanceKept; }
};

// Opens the store in `userDir` as the next start would and checks it against `reference`, the
// balances a whole run of the same play logged.
Aftermath Inspect(const std::filesystem::path& userDir, const std::vector<std::string>& reference);

}  // namespace sv::kill
