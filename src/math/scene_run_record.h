#pragma once
// The recorded runs of the dice and the horse race through their scenes
// (data/math/scene_runs.json, written by `starvault rtp --record-scene-runs N`), and the prizes
// they give. A long run takes minutes, so the report reads the recording instead of playing the
// scenes again; a test replays its first seeds and checks they give the recorded results.
#include <filesystem>
#include <optional>
#include <string>

#include "math/scene_runs.h"

namespace sv {

inline constexpr int kRecordedSeedsKept = 40;  // first seeds whose results are kept for the check

struct SceneRunRecord {
  uint64_t firstSeed = 1;
  DiceThrows dice;        // sumBySeed holds the first kRecordedSeedsKept seeds
  HorseRaces horseRace;   // winnerBySeed likewise
};

std::filesystem::path SceneRunFile(const std::filesystem::path& dataDir);

// Plays `count` throws and `count` races from seed 1.
SceneRunRecord RecordSceneRuns(const std::filesystem::path& dataDir, int64_t count, int threads);

void WriteSceneRuns(const std::filesystem::path& file, const SceneRunRecord& record);

struct SceneRunLoad {
  std::optional<SceneRunRecord> record;
  std::string error;
};
SceneRunLoad ReadSceneRuns(const std::filesystem::path& file);

// A simulated mean with the half-width of its 95% interval.
struct SimulatedFigure {
  double mean = 0;
  double ci95 = 0;
  int64_t samples = 0;
};

inline constexpr double kCoinsPerPip = 1000;
inline constexpr double kRaceStake = 1000;

// Coins of one dice game: 1000 per pip shown.
SimulatedFigure DicePayout(const DiceThrows& dice);
// Coins of one race from the slot for a player on runner `h`: the stake times the place's
// multiplier (10, 5, 2, then 1).
SimulatedFigure RacePayout(const HorseRaces& races, int runner);

}  // namespace sv
