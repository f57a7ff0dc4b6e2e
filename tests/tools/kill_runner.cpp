// The long kill run: plays QA scripts headless and kills the game with SIGKILL at random moments,
// many games at a time; after each kill it opens the store as the next start would and checks it
// (see profile/kill_harness.h). Prints the totals and the folder of every failed kill; exits 1 when
// any kill failed.
//
//   starvault-kill-runner --game BIN --work DIR [--kills N] [--jobs J] [--seed S] SCRIPT...
#include <CLI/CLI.hpp>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "kill_harness.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace sv;

namespace {

// A whole run of one play: its balance writes, when the first was logged and how long it took.
struct Reference {
  kill::Play play;
  std::vector<std::string> balances;
  std::chrono::microseconds firstWrite{0};
  std::chrono::microseconds runTime{0};
};

using Micros = std::chrono::microseconds;
Micros Since(Clock::time_point start) { return std::chrono::duration_cast<Micros>(Clock::now() - start); }

struct Totals {
  std::atomic<int> kills{0}, cleanOpens{0}, mismatches{0}, quarantined{0}, badKeys{0}, diverged{0},
      endedFirst{0}, withWrites{0}, failed{0};
};

std::optional<Reference> RunWhole(const std::string& game, const kill::Play& play, const fs::path& dir) {
  const auto started = Clock::now();
  const pid_t pid = kill::StartGame(game, play, dir);
  Reference reference{play};
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (reference.firstWrite == Micros(0) && !kill::LoggedBalances(dir).empty()) reference.firstWrite = Since(started);
    if (Clock::now() - started > std::chrono::minutes(10)) kill::KillNow(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  reference.runTime = Since(started);
  reference.balances = kill::LoggedBalances(dir);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: the whole run failed (status %d)\n", play.script.c_str(), status);
    return std::nullopt;
  }
  return reference;
}

// When to kill: one kill in five at any moment of a whole run, start-up included; the others a
// random while after the game logged its first balance write, where the play happens (the wait for
// that write follows the game, however slowly a loaded machine runs it).
struct KillMoment {
  bool afterFirstWrite = false;
  Micros delay{0};
};

KillMoment ChooseMoment(const Reference& reference, std::mt19937& random) {
  KillMoment moment;
  moment.afterFirstWrite = random() % 5 != 0 && !reference.balances.empty();
  const int64_t span = (reference.runTime - (moment.afterFirstWrite ? reference.firstWrite : Micros(0))).count();
  moment.delay = Micros(std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(span, 0))(random));
  return moment;
}

// Waits for the game's first balance write; false when the game ended first.
bool AwaitFirstWrite(pid_t pid, const fs::path& dir) {
  while (kill::LoggedBalances(dir).empty()) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Every run's store is checked; only runs that were killed count as kills.
void Count(Totals& totals, const kill::Aftermath& after, bool endedFirst) {
  totals.kills += !endedFirst;
  totals.cleanOpens += after.openedClean;
  totals.mismatches += !after.diverged && !after.balanceKept;
  totals.quarantined += after.quarantined;
  totals.badKeys += static_cast<int>(after.badKeys.size());
  totals.diverged += after.diverged;
  totals.endedFirst += endedFirst;
  totals.withWrites += !endedFirst && after.logged > 0;
}

void Describe(int index, const Reference& reference, const kill::Aftermath& after, const fs::path& dir) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::printf("FAILED kill %d (%s), folder kept: %s\n", index, reference.play.script.filename().c_str(), dir.c_str());
  std::printf("  stored balance %s after %zu logged writes%s\n", after.stored.c_str(), after.logged,
              after.diverged ? " (the run went its own way)" : "");
  if (!after.openedClean) std::printf("  the store logged on opening:\n%s", after.storeLog.c_str());
  for (const std::string& bad : after.badKeys) std::printf("  %s\n", bad.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Kills headless games at random moments and checks the store each leaves."};
  std::string game;
  fs::path work;
  int kills = 1000;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  uint32_t seed = std::random_device{}();
  std::vector<fs::path> scripts;
  app.add_option("--game", game, "the game program")->required();
  app.add_option("--work", work, "a folder for the players' data")->required();
  app.add_option("--kills", kills, "kills in all")->check(CLI::Range(1, 1000000));
  app.add_option("--jobs", jobs, "games at a time")->check(CLI::Range(1, 256));
  app.add_option("--seed", seed, "seed of the kill moments");
  app.add_option("scripts", scripts, "QA scripts to play, in turn")->required()->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  std::vector<Reference> references;
  for (const fs::path& script : scripts) {
    auto reference = RunWhole(game, kill::PlayOf(script), work / ("whole-" + script.stem().string()));
    if (!reference) return 1;
    std::printf("%-24s %3zu balance writes, the first after %.2f s, in %.2f s\n", script.filename().c_str(),
                reference->balances.size(), reference->firstWrite.count() / 1e6, reference->runTime.count() / 1e6);
    references.push_back(std::move(*reference));
  }
  std::printf("kill moments seed %u, %d kills, %d at a time\n", seed, kills, jobs);
  std::fflush(stdout);

  Totals totals;
  std::atomic<int> next{0};
  std::atomic<int> claimed{0};  // kills done or under way; a game that ends first gives its claim back
  auto worker = [&] {
    while (claimed++ < kills) {
      const int index = next++;
      const Reference& reference = references[static_cast<size_t>(index) % references.size()];
      std::mt19937 random(seed + static_cast<uint32_t>(index));
      const KillMoment moment = ChooseMoment(reference, random);
      const fs::path dir = work / ("kill-" + std::to_string(index));
      const pid_t pid = kill::StartGame(game, reference.play, dir);
      bool endedFirst = moment.afterFirstWrite && !AwaitFirstWrite(pid, dir);
      if (!endedFirst) std::this_thread::sleep_for(moment.delay);
      endedFirst = endedFirst || waitpid(pid, nullptr, WNOHANG) == pid;
      if (endedFirst) {
        --claimed;
      } else {
        kill::KillNow(pid);
      }
      const kill::Aftermath after = kill::Inspect(dir, reference.balances);
      Count(totals, after, endedFirst);
      std::error_code ignored;
      if (after.ok()) {
        fs::remove_all(dir, ignored);
      } else {
        ++totals.failed;
        Describe(index, reference, after, dir);
      }
    }
    --claimed;
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();

  std::printf("kills: %d\n", totals.kills.load());
  std::printf("clean opens (of every run checked): %d\n", totals.cleanOpens.load());
  std::printf("mismatches: %d\n", totals.mismatches.load());
  std::printf("quarantined files: %d\n", totals.quarantined.load());
  std::printf("keys not read as their type: %d\n", totals.badKeys.load());
  std::printf("runs that went their own way: %d\n", totals.diverged.load());
  std::printf("kills after at least one balance write: %d\n", totals.withWrites.load());
  std::printf("games that ended before their kill (checked too, not counted as kills): %d\n",
              totals.endedFirst.load());
  return totals.failed == 0 ? 0 : 1;
}
