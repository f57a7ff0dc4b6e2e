#pragma once
// The dice and the horse race played through their real scenes, headless: each throw or race in
// an engine of its own seeded with its number, so a run of seeds a..b gives the same counts
// however many worker processes share it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sv {

inline constexpr int kDiceSums = 13;   // two dice: 0..12 pips (a die on an edge reads 0)
inline constexpr int kRunners = 6;

struct DiceThrows {
  std::array<int64_t, kDiceSums> sums{};  // throws by the pips shown
  int64_t throws = 0;
  int64_t neverRested = 0;                // throws cut off before the dice came to rest (not in sums)
  std::vector<int> sumBySeed;             // the sum of each seed in order (-1: never rested)
};

struct HorseRaces {
  // places[h][p]: races in which runner h (button order) finished in place p + 1.
  std::array<std::array<int64_t, kRunners>, kRunners> places{};
  int64_t races = 0;
  int64_t unfinished = 0;                 // races cut off before every runner was placed
  std::vector<int> winnerBySeed;          // the winning runner of each seed (-1: unfinished)
};

struct SceneRunOptions {
  std::filesystem::path dataDir;
  uint64_t firstSeed = 1;
  int64_t count = 0;
  int threads = 1;                        // worker processes
  bool keepBySeed = false;                // fill sumBySeed / winnerBySeed
};

// Taps the table once per seed and reads both dice when they rest.
DiceThrows RunDiceThrows(const SceneRunOptions& options);

// Starts each race on the first button and runs it until all six runners are placed. Which
// horse the player picks does not change how the runners run, so one race gives every runner's
// place.
HorseRaces RunHorseRaces(const SceneRunOptions& options);

}  // namespace sv
