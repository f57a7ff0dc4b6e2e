/*
 * Plays a scripted game in a child process, ends it by force if need be, and judges the data
 * folder it leaves. PlayOf turns a script into start options, StartGame launches it, and
 * WaitAtMost or KillNow ends and reaps it. Inspect then compares the balances in the game's log
 * with those of a reference run and with the value in the store. It must run after the game has
 * ended, since it opens the same store and reads the same logs.
 */
#include "kill_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "ads/ad_pref_keys.h"
#include "flow/gdpr_keys.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/services.h"
#include "profile/date_time.h"
#include "profile/pref_keys.h"
#include "profile/pref_reads.h"

namespace sv::kill {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

enum class Kind { Int, Float, String };

struct StoredKey {
  const char* name;
  Kind kind;
  // Only the range that fits kind is read. A key listed without one keeps the default-built range.
  IntRange ints{};
  FloatRange floats{};
};

// Every key the game writes, with its type and, where the game declares one, its range.
const std::vector<StoredKey>& GameKeys() {
  // Float rows carry an empty {} in the ints place so that their range lands in floats. A key the
  // game starts to write must be added here, or BadKeys reports it as unknown.
  static const std::vector<StoredKey> keys = {
      {kCoins, Kind::Float, {}, kCoinsRange},
      {kLevel, Kind::Int, kLevelRange},
      {kExperience, Kind::Float, {}, kExperienceRange},
      {kLastLevelExperience, Kind::Float, {}, kLastLevelExperienceRange},
      {kExperienceToLevel, Kind::Float, {}, kExperienceToLevelRange},
      {kReviewCounter, Kind::Int, kReviewCounterRange},
      {kRateUsCounter, Kind::Int, kRateUsCounterRange},
      {kBonusGame, Kind::Int, kBonusGameRange},
      {kInterstitialCounter, Kind::Int, kAdCounterRange},
      {kCurrentBet, Kind::Float, {}, kCurrentBetRange},
      {kInterstitialBonusCounter, Kind::Int, kAdCounterRange},
      {kFreeBonusActive, Kind::Int},
      {kDoubleWinPayout, Kind::Int},
      {kDoubleWinPayoutTimer, Kind::Float, {}, kDoubleWinPayoutTimerRange},
      {kIsMoreBonus, Kind::Int},
      {kTempBonusFrequency, Kind::Int, kFrequencyRange},
      {kMoreBonusTimer, Kind::Float, {}, kMoreBonusTimerRange},
      {kIsMoreScatter, Kind::Int},
      {kTempScatterFrequency, Kind::Int, kFrequencyRange},
      {kMoreScatterTimer, Kind::Float, {}, kMoreScatterTimerRange},
      {kLastFreeBonus, Kind::String},
      {kCoinsCount, Kind::Int},
      {kTimerKey, Kind::String},
      {kPlayerName, Kind::String},
      {kAgreeBool, Kind::Int},
      {kResultGdpr, Kind::Int},
      {kResultGdprSdk, Kind::Int},
      {kBannerSource, Kind::Int},
      {kInterstitialSource, Kind::Int},
      {kVideoSource, Kind::Int},
      {kVideoSource2, Kind::Int},
      {kKeyFromServer, Kind::String},
      {kAdmobAppId, Kind::String},
      {kAdmobBanner, Kind::String},
      {kAdmobInterstitial, Kind::String},
  };
  return keys;
}

// The keys in the file, read straight from its table.
std::vector<std::string> KeysInFile(const fs::path& file) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  // Opened read-only, so looking at the keys neither creates nor changes the file. If the open or
  // the query fails, the list is empty.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT k FROM kv", -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
  }
  // SQLite usually hands out a handle even when the open fails, so it is closed on both paths;
  // closing or finalizing null does nothing.
  sqlite3_close(db);
  return keys;
}

// Each game key read as its type and range; each unknown key in the file.
std::vector<std::string> BadKeys(const PrefStore& store, const fs::path& file) {
  std::vector<std::string> bad;
  Log log;
  log.SetEcho(false);
  for (const StoredKey& key : GameKeys()) {
    // The values read are thrown away. What counts is the line each read logs when the stored type
    // or range is wrong, gathered from the log below.
    if (key.kind == Kind::Int) ReadIntPref(store, log, key.name, 0, key.ints);
    if (key.kind == Kind::Float) ReadFloatPref(store, log, key.name, 0, key.floats);
    if (key.kind == Kind::String) ReadStringPref(store, log, key.name, "");
  }
  for (std::string& line : log.TakeRecent()) bad.push_back(std::move(line));
  const ManualClock clock;
  // As a string any text passes the read above, so the date-time format needs its own check. A
  // missing key is no error.
  if (store.HasKey(kLastFreeBonus) && !DecodeDateTime(store.GetString(kLastFreeBonus), clock))
    bad.push_back(std::string(kLastFreeBonus) + ": not a date-time (" + store.Describe(kLastFreeBonus) + ")");
  for (const std::string& name : KeysInFile(file)) {
    const bool known = std::any_of(GameKeys().begin(), GameKeys().end(),
                                   [&name](const StoredKey& key) { return name == key.name; });
    if (!known) bad.push_back(name + ": a key the game does not write");
  }
  return bad;
}

}  // namespace

Play PlayOf(const fs::path& script) {
  Play play{script};
  std::ifstream in(script);
  std::string line;
  // Only the first three lines are searched. Both markers are 7 characters long, so "# seed 42"
  // gives "42". Without them, or without a readable file, the seed stays "1" and there are no
  // extra arguments.
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
    if (line.rfind("# seed ", 0) == 0) play.seed = line.substr(7);
    if (line.rfind("# args ", 0) == 0) {
      std::istringstream words(line.substr(7));
      for (std::string word; words >> word;) play.args.push_back(word);
    }
  }
  return play;
}

pid_t StartGame(const std::string& game, const Play& play, const fs::path& userDir, int printed) {
  std::vector<std::string> words = {game, "--headless", "--seed", play.seed, "--data-dir", userDir.string()};
  words.insert(words.end(), play.args.begin(), play.args.end());
  words.push_back("--script");
  words.push_back(play.script.string());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until execv. The
  // closing null marks the end of the list.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // All memory is allocated before the fork. The child then makes only plain system calls, which
  // stay valid even if another thread of the parent held a lock.
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(printed >= 0 ? printed : null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output copied from
    // the parent, and 127 is the shell's code for a command not found.
    _exit(127);
  }
  return child;
}

int WaitAtMost(pid_t game, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running, and its status is filled in
  // once it has ended.
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      ::kill(game, SIGKILL);
      // Blocks until the killed child is reaped, so the returned status shows death by SIGKILL
      // rather than an exit code.
      waitpid(game, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

void KillNow(pid_t game) {
  ::kill(game, SIGKILL);
  int status = 0;
  // Once this returns the process is gone and can write nothing more to its folder.
  waitpid(game, &status, 0);
}

std::vector<std::string> LoggedBalances(const fs::path& userDir) {
  // Only a whole line counts: text from elsewhere quoted inside a line is no write.
  const std::string marker = "[info] Coins saved ";
  std::vector<std::string> values;
  // The rotated log holds the older lines, so reading it first keeps the balances in order. A file
  // that is absent adds none.
  for (const char* name : {"starvault.log.1", "starvault.log"}) {
    std::ifstream in(userDir / name);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(marker, 0) == 0) values.push_back(line.substr(marker.size()));
  }
  return values;
}

int QuarantinedFiles(const fs::path& userDir) {
  int count = 0;
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty iteration and a count of 0
  // instead of an exception.
  for (const auto& entry : fs::directory_iterator(userDir, ignored))
    count += entry.path().filename().string().find(".damaged-") != std::string::npos;
  return count;
}

Aftermath Inspect(const fs::path& userDir, const std::vector<std::string>& reference) {
  Aftermath after;
  const std::vector<std::string> logged = LoggedBalances(userDir);
  after.logged = logged.size();
  // The size test comes first because std::equal would otherwise read past the end of reference.
  // Against 100, 90, 80, a log of 100, 90 is a prefix, while 100, 95 has diverged.
  after.diverged = logged.size() > reference.size() || !std::equal(logged.begin(), logged.end(), reference.begin());

  const fs::path file = userDir / "prefs.sqlite";
  Log storeLog;
  storeLog.SetEcho(false);
  auto store = OpenSqlitePrefStore(file, &storeLog);
  for (const std::string& line : storeLog.TakeRecent()) after.storeLog += line + "\n";
  after.openedClean = after.storeLog.empty();
  // Counted after the open, so a file moved aside by that very open is included.
  after.quarantined = QuarantinedFiles(userDir);
  after.badKeys = BadKeys(*store, file);

  after.stored = store->Describe(kCoins);
  // The kill can fall between a store write and its log line, so the store may be one balance
  // ahead of the log. With 100, 90 logged out of 100, 90, 80, both 90 and 80 pass and 100 fails.
  // With nothing logged, a missing balance or the first reference value passes. After a divergence
  // the reference no longer predicts the next write, so only the last logged value counts.
  std::vector<std::string> allowed{logged.empty() ? "<missing>" : logged.back()};
  if (!after.diverged && logged.size() < reference.size()) allowed.push_back(reference[logged.size()]);
  after.balanceKept = std::find(allowed.begin(), allowed.end(), after.stored) != allowed.end();
  return after;
}

}  // namespace sv::kill
