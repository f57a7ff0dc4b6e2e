#include "math/scene_runs.h"

#include <algorithm>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "math/game_scene_engine.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_rules.h"

namespace sv {
namespace {

bool WriteAll(int fd, const void* data, size_t bytes) {
  const char* p = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t n = write(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, size_t bytes) {
  char* p = static_cast<char*>(data);
  while (bytes > 0) {
    const ssize_t n = read(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

constexpr int kDiceRestFrames = 10 * 60;   // the slowest seeded throws rest within about 3.5 s
constexpr int kRaceFrames = 150 * 60;      // the slowest runner needs about 50 s for the track
constexpr Vec2 kTableTap{240, 400};

// Plays every seed of the options with `one`, which gives `width` numbers per seed, and returns
// them in seed order. The scenes' GUI pass runs through one process-wide immediate-mode context,
// so the work is split over processes, not threads: contiguous blocks of seeds, one per worker,
// each sent back through a pipe and read in block order, so the result does not depend on the split.
std::vector<int32_t> ForEachSeed(const SceneRunOptions& options, size_t width,
                                 const std::function<std::vector<int32_t>(uint64_t)>& one) {
  const int64_t count = std::max<int64_t>(options.count, 0);
  const int workers = static_cast<int>(std::clamp<int64_t>(options.threads, 1, std::max<int64_t>(count, 1)));
  auto play = [&](int64_t begin, int64_t end) {
    std::vector<int32_t> out;
    for (int64_t i = begin; i < end; ++i) {
      std::vector<int32_t> r = one(options.firstSeed + static_cast<uint64_t>(i));
      r.resize(width, -1);
      out.insert(out.end(), r.begin(), r.end());
    }
    return out;
  };
  if (workers == 1) return play(0, count);
  std::vector<std::pair<pid_t, int>> children;
  for (int w = 0; w < workers; ++w) {
    const int64_t begin = count * w / workers, end = count * (w + 1) / workers;
    int fds[2];
    if (pipe(fds) != 0) break;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::vector<int32_t> out = play(begin, end);
      const bool sent = WriteAll(fds[1], out.data(), out.size() * sizeof(int32_t));
      _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    children.emplace_back(pid, fds[0]);
  }
  std::vector<int32_t> all;
  for (int w = 0; w < workers; ++w) {
    const int64_t begin = count * w / workers, end = count * (w + 1) / workers;
    std::vector<int32_t> block(static_cast<size_t>(end - begin) * width, -1);
    const bool read = w < std::ssize(children) && ReadAll(children[static_cast<size_t>(w)].second, block.data(),
                                                          block.size() * sizeof(int32_t));
    if (w < std::ssize(children)) {
      close(children[static_cast<size_t>(w)].second);
      waitpid(children[static_cast<size_t>(w)].first, nullptr, 0);
    }
    if (!read) std::fill(block.begin(), block.end(), -1);  // a lost worker: its seeds count as cut off
    all.insert(all.end(), block.begin(), block.end());
  }
  return all;
}

// The pips of one throw, or -1 when the dice never came to rest.
int ThrowDice(const std::filesystem::path& dataDir, uint64_t seed) {
  GameSceneEngine scene(dataDir, seed);
  if (!scene.Start("demoDice")) return -1;
  Engine& e = scene.engine();
  e.input().QueuePointerDown(kTableTap);
  e.Step();
  e.input().QueuePointerUp(kTableTap);
  e.Step();
  for (int frame = 0; DiceState(e).rolling && frame < kDiceRestFrames; ++frame) e.Step();
  if (DiceState(e).rolling) return -1;
  e.Step();  // the dice read themselves on the frame after the last one moved
  int sum = 0;
  for (const RollingDie& die : DiceState(e).allDice) sum += die.value();
  return sum;
}

// Every runner's place in one race (empty when it was cut off).
std::vector<int32_t> RunRace(const std::filesystem::path& dataDir, uint64_t seed) {
  GameSceneEngine scene(dataDir, seed);
  if (!scene.Start("HorseRaceGame")) return {};
  GameObject* object = scene.engine().Find("Game");
  Game* game = object ? object->GetComponent<Game>() : nullptr;
  if (!game || game->HorsesInfo.size() != static_cast<size_t>(kRunners)) return {};
  // In button order, taken now: the result lines sort the race's own list by place.
  std::vector<Horse*> runners;
  for (const HorseInfo& h : game->HorsesInfo) runners.push_back(h.HorseScripts.get());
  if (std::find(runners.begin(), runners.end(), nullptr) != runners.end()) return {};
  game->ButtonHorseBlue();
  auto placed = [&] { return std::all_of(runners.begin(), runners.end(), [](Horse* h) { return h->Place != kUnplaced; }); };
  for (int frame = 0; !placed() && frame < kRaceFrames; ++frame) scene.engine().Step();
  if (!placed()) return {};
  std::vector<int32_t> places;
  for (Horse* h : runners) places.push_back(h->Place);
  return places;
}

}  // namespace

DiceThrows RunDiceThrows(const SceneRunOptions& options) {
  const std::vector<int32_t> sums =
      ForEachSeed(options, 1, [&](uint64_t seed) { return std::vector<int32_t>{ThrowDice(options.dataDir, seed)}; });
  DiceThrows out;
  out.throws = std::ssize(sums);
  for (int32_t sum : sums) {
    if (sum < 0 || sum >= kDiceSums) ++out.neverRested;
    else ++out.sums[static_cast<size_t>(sum)];
  }
  if (options.keepBySeed) out.sumBySeed.assign(sums.begin(), sums.end());
  return out;
}

HorseRaces RunHorseRaces(const SceneRunOptions& options) {
  const std::vector<int32_t> places =
      ForEachSeed(options, kRunners, [&](uint64_t seed) { return RunRace(options.dataDir, seed); });
  HorseRaces out;
  out.races = std::ssize(places) / kRunners;
  for (size_t race = 0; race < static_cast<size_t>(out.races); ++race) {
    const int32_t* p = &places[race * kRunners];
    const bool finished = std::all_of(p, p + kRunners, [](int32_t place) { return place >= 1 && place <= kRunners; });
    int winner = -1;
    if (!finished) ++out.unfinished;
    for (size_t h = 0; finished && h < kRunners; ++h) {
      ++out.places[h][static_cast<size_t>(p[h] - 1)];
      if (p[h] == 1) winner = static_cast<int>(h);
    }
    if (options.keepBySeed) out.winnerBySeed.push_back(winner);
  }
  return out;
}

}  // namespace sv
