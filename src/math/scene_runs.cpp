#include "math/scene_runs.h"

#include <algorithm>
#include <functional>

#include "math/game_scene_engine.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_rules.h"
#include "platform/worker_processes.h"

namespace sv {
namespace {

constexpr int kDiceRestFrames = 10 * 60;   // the slowest seeded throws rest within about 3.5 s
constexpr int kRaceFrames = 150 * 60;      // the slowest runner needs about 50 s for the track
constexpr Vec2 kTableTap{240, 400};

// Plays every seed of the options with `one`, which gives `width` numbers per seed, and returns
// them in seed order. The scenes' GUI pass runs through one process-wide immediate-mode context,
// so the work is split over worker processes, not threads: contiguous blocks of seeds read back in
// block order, so the result does not depend on the split. The seeds of a lost worker read -1.
std::vector<int32_t> ForEachSeed(const SceneRunOptions& options, size_t width,
                                 const std::function<std::vector<int32_t>(uint64_t)>& one) {
  const int64_t count = std::max<int64_t>(options.count, 0);
  const auto shares = RunInWorkerProcesses(count, options.threads, [&](int64_t begin, int64_t end) {
    std::vector<int32_t> out;
    for (int64_t i = begin; i < end; ++i) {
      std::vector<int32_t> r = one(options.firstSeed + static_cast<uint64_t>(i));
      r.resize(width, -1);
      out.insert(out.end(), r.begin(), r.end());
    }
    return out;
  });
  std::vector<int32_t> all;
  for (size_t w = 0; w < shares.size(); ++w) {
    const int workers = static_cast<int>(shares.size());
    const size_t size = static_cast<size_t>(ShareBegin(count, workers, static_cast<int>(w) + 1) -
                                            ShareBegin(count, workers, static_cast<int>(w))) * width;
    if (shares[w] && shares[w]->size() == size) all.insert(all.end(), shares[w]->begin(), shares[w]->end());
    else all.insert(all.end(), size, -1);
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
