// The dice and horse race figures come from the real scenes: the recorded runs are replayed for
// their first seeds, the counts do not depend on the thread count, and the recorded dice are fair.
#include "math/scene_runs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "math/machine_loader.h"
#include "math/scene_run_record.h"

namespace sv {
namespace {

// How many seeds from the start of the recording are played again. Each count is played once per
// thread count, so raising it adds that work twice.
constexpr int64_t kReplayedThrows = 12;
constexpr int64_t kReplayedRaces = 3;

// Reads the recording once and shares it between the tests. On failure it reports the error at
// each call and returns an empty record, so callers must check the counts before they use the
// data.
const SceneRunRecord& Recorded() {
  static const SceneRunLoad load = ReadSceneRuns(SceneRunFile(DefaultDataDir()));
  if (!load.record) ADD_FAILURE() << load.error << " (record it with starvault rtp --record-scene-runs N)";
  static const SceneRunRecord empty;
  return load.record ? *load.record : empty;
}

TEST(SceneRunsTest, TheRecordedThrowsAndRacesAreWhatTheScenesPlayForTheirSeeds) {
  const SceneRunRecord& record = Recorded();
  ASSERT_GE(std::ssize(record.dice.sumBySeed), kReplayedThrows);
  ASSERT_GE(std::ssize(record.horseRace.winnerBySeed), kReplayedRaces);
  // One thread gives the plain order and three split the seeds unevenly between them; both must
  // give the results in seed order.
  for (int threads : {1, 3}) {
    SceneRunOptions options{DefaultDataDir(), record.firstSeed, kReplayedThrows, threads, true};
    const DiceThrows dice = RunDiceThrows(options);
    // Only the first seeds are played, so the recording is cut to the same length before the
    // comparison.
    EXPECT_EQ(dice.sumBySeed, std::vector<int>(record.dice.sumBySeed.begin(), record.dice.sumBySeed.begin() + kReplayedThrows))
        << threads << " threads";
    EXPECT_EQ(dice.neverRested, 0);
    options.count = kReplayedRaces;
    const HorseRaces races = RunHorseRaces(options);
    EXPECT_EQ(races.winnerBySeed,
              std::vector<int>(record.horseRace.winnerBySeed.begin(), record.horseRace.winnerBySeed.begin() + kReplayedRaces))
        << threads << " threads";
    EXPECT_EQ(races.unfinished, 0);
    // A runner takes exactly one place in each race, so its counts over all places add up to the
    // number of races.
    for (const auto& runner : races.places) {
      int64_t placed = 0;
      for (int64_t n : runner) placed += n;
      EXPECT_EQ(placed, kReplayedRaces);
    }
  }
}

TEST(SceneRunsTest, TheRecordedDiceShowFairSumsAndEveryRaceHandsOutEachPlaceOnce) {
  const SceneRunRecord& record = Recorded();
  const DiceThrows& dice = record.dice;
  ASSERT_GT(dice.throws, 0);
  EXPECT_EQ(dice.neverRested, 0);
  const int64_t read = dice.throws - dice.neverRested;
  // Sums 2..12 of two fair dice; sums below 2 come from a die on an edge, at most 2% of throws.
  int64_t edge = dice.sums[0] + dice.sums[1];
  double chi = 0;
  for (int sum = 2; sum <= 12; ++sum) {
    // Of the 36 pairs of faces, 6 - |sum - 7| give a sum: 3 pairs for a 4, 6 for a 7 and 1 for a
    // 12.
    const double expected = read * (6 - std::abs(sum - 7)) / 36.0;
    const double seen = static_cast<double>(dice.sums[static_cast<size_t>(sum)]);
    chi += (seen - expected) * (seen - expected) / expected;
  }
  // The integer division rounds the limit down: 1,020 throws allow 20 on an edge.
  EXPECT_LE(edge, read / 50);
  // Eleven sums with a fixed total leave ten degrees of freedom. The recording is fixed, so this
  // does not fail by chance from run to run; a new recording can.
  EXPECT_LT(chi, 23.209) << "chi-square of the sums, 10 degrees of freedom, 1% level";
  const HorseRaces& races = record.horseRace;
  ASSERT_GT(races.races, 0);
  EXPECT_EQ(races.unfinished, 0);
  for (int place = 0; place < kRunners; ++place) {
    int64_t runners = 0;
    // Adds over the runners for one place, the other direction from the replay test: each race
    // gives a place to one runner.
    for (const auto& runner : races.places) runners += runner[static_cast<size_t>(place)];
    EXPECT_EQ(runners, races.races) << "place " << place + 1;
  }
}

TEST(SceneRunsTest, ARecordingReadsBackAndABrokenOneIsRefused) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "starvault-scene-runs-test.json";
  // A small recording whose parts agree: two sevens and a twelve in the sums, the same three
  // throws by seed, and one race.
  SceneRunRecord record;
  record.dice.throws = 3;
  record.dice.sums[7] = 2;
  record.dice.sums[12] = 1;
  record.dice.sumBySeed = {7, 12, 7};
  record.horseRace.races = 1;
  // Runner h finishes in place h, so runner 0 wins, as winnerBySeed says, and each runner and each
  // place is used once.
  for (size_t h = 0; h < kRunners; ++h) record.horseRace.places[h][h] = 1;
  record.horseRace.winnerBySeed = {0};
  WriteSceneRuns(file, record);
  const SceneRunLoad back = ReadSceneRuns(file);
  ASSERT_TRUE(back.record) << back.error;
  EXPECT_EQ(back.record->dice.sums, record.dice.sums);
  EXPECT_EQ(back.record->dice.sumBySeed, record.dice.sumBySeed);
  EXPECT_EQ(back.record->horseRace.places, record.horseRace.places);
  const SimulatedFigure dice = DicePayout(back.record->dice);
  // The three throws pay 26,000 together, which gives a mean of about 8,666.67. Sums 7 and 12 pay
  // differently, so the interval has a width.
  EXPECT_NEAR(dice.mean, 26000.0 / 3, 1e-9);
  EXPECT_GT(dice.ci95, 0);
  // With a single race the mean is simply the prize for the runner's place: 10,000 for first and
  // 1,000 for sixth.
  EXPECT_DOUBLE_EQ(RacePayout(back.record->horseRace, 0).mean, 10000);
  EXPECT_DOUBLE_EQ(RacePayout(back.record->horseRace, 5).mean, 1000);

  record.dice.throws = 4;  // one throw not in the sums
  WriteSceneRuns(file, record);
  EXPECT_FALSE(ReadSceneRuns(file).record);
  // Valid JSON of the wrong shape: the sums need a count for each value from 0 to 12, which makes
  // 13, and this has two.
  std::ofstream(file) << "{\"dice\": {\"sums\": [1, 2]}}";
  EXPECT_NE(ReadSceneRuns(file).error.find("13 counts"), std::string::npos);
  std::filesystem::remove(file);
  EXPECT_NE(ReadSceneRuns(file).error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace sv
