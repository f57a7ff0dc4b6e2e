/*
 * Stores the outcomes of simulated dice throws and horse races as JSON, reads them back with
 * checks, and derives mean prizes with 95% intervals. Counts per outcome are enough for this,
 * since each outcome has a fixed prize; single results are kept just for the first seeds. Reading
 * rejects counts that do not add up to the number of runs.
 */
#include "math/scene_run_record.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "minigames/horserace/race_rules.h"

namespace sv {
namespace {

constexpr double kZ95 = 1.959964;

// Works from the sum and the sum of squares. Prizes of 1000 and 3000 give sum 4000 and squares
// 10,000,000: the mean is 2000, the variance 2,000,000, the standard error 1000 and the half-width
// about 1960. With no samples all figures stay 0.
SimulatedFigure FromMoments(double sum, double squares, int64_t n) {
  SimulatedFigure f;
  f.samples = n;
  if (n == 0) return f;
  f.mean = sum / static_cast<double>(n);
  // Dividing by n - 1 gives the sample variance, which a single sample does not have, hence the 0.
  const double variance = n > 1 ? (squares - sum * f.mean) / static_cast<double>(n - 1) : 0.0;
  // Rounding can push the variance of equal prizes slightly below zero, and its square root would
  // be NaN.
  f.ci95 = kZ95 * std::sqrt(std::max(variance, 0.0) / static_cast<double>(n));
  return f;
}

// The mean prize of outcomes counted by index, `coins(i)` each.
template <size_t N, typename Coins>
SimulatedFigure PayoutOf(const std::array<int64_t, N>& counts, Coins coins) {
  double sum = 0, squares = 0;
  int64_t n = 0;
  for (size_t i = 0; i < N; ++i) {
    const double c = coins(static_cast<int>(i)), k = static_cast<double>(counts[i]);
    // Adds k equal prizes in one step: three throws of 7 pips add 21,000 to the sum and
    // 147,000,000 to the squares.
    sum += k * c;
    squares += k * c * c;
    n += counts[i];
  }
  return FromMoments(sum, squares, n);
}

template <typename T>
std::vector<T> FirstOf(const std::vector<T>& values) {
  // The minimum keeps the end iterator inside a list shorter than the limit, which is then copied
  // whole.
  return {values.begin(), values.begin() + std::min<std::ptrdiff_t>(kRecordedSeedsKept, std::ssize(values))};
}

// Must pass before a list is converted to std::array, because that conversion throws on a wrong
// type or a list that is too short.
bool IsCountList(const nlohmann::json& j, size_t size) {
  if (!j.is_array() || j.size() != size) return false;
  for (const nlohmann::json& v : j)
    if (!v.is_number_integer() || v.get<int64_t>() < 0) return false;
  return true;
}

std::optional<std::string> ReadDice(const nlohmann::json& j, DiceThrows& dice) {
  // value() throws on anything but an object, so the type is tested first. A missing key gives
  // null, which fails the list check.
  if (!j.is_object() || !IsCountList(j.value("sums", nlohmann::json()), kDiceSums)) return "dice: sums must be 13 counts";
  dice.sums = j["sums"].get<std::array<int64_t, kDiceSums>>();
  dice.throws = j.value("throws", int64_t{0});
  dice.neverRested = j.value("neverRested", int64_t{0});
  dice.sumBySeed = j.value("firstSeeds", std::vector<int>{});
  // Each throw either shows a sum or never rested: 990 counted sums and 10 never rested must match
  // 1000 throws.
  int64_t counted = dice.neverRested;
  for (int64_t n : dice.sums) counted += n;
  if (counted != dice.throws) return "dice: the sums do not add up to the throws";
  return std::nullopt;
}

std::optional<std::string> ReadRaces(const nlohmann::json& j, HorseRaces& races) {
  const nlohmann::json places = j.is_object() ? j.value("places", nlohmann::json()) : nlohmann::json();
  if (!places.is_array() || places.size() != kRunners) return "horseRace: places must be six rows of six counts";
  for (size_t h = 0; h < kRunners; ++h) {
    if (!IsCountList(places[h], kRunners)) return "horseRace: places must be six rows of six counts";
    races.places[h] = places[h].get<std::array<int64_t, kRunners>>();
  }
  races.races = j.value("races", int64_t{0});
  races.unfinished = j.value("unfinished", int64_t{0});
  races.winnerBySeed = j.value("firstSeeds", std::vector<int>{});
  // Rows are runners and columns places. A runner takes one place in each finished race, so every
  // row plus the unfinished races must equal the total.
  for (size_t h = 0; h < kRunners; ++h) {
    int64_t counted = races.unfinished;
    for (int64_t n : races.places[h]) counted += n;
    if (counted != races.races) return "horseRace: a runner's places do not add up to the races";
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path SceneRunFile(const std::filesystem::path& dataDir) { return dataDir / "math" / "scene_runs.json"; }

// Both games play the same range of seeds. Results are requested by seed and then trimmed, so the
// record stays small for long runs.
SceneRunRecord RecordSceneRuns(const std::filesystem::path& dataDir, int64_t count, int threads) {
  SceneRunOptions options{dataDir, 1, count, threads, true};
  SceneRunRecord record;
  record.firstSeed = options.firstSeed;
  record.dice = RunDiceThrows(options);
  record.horseRace = RunHorseRaces(options);
  record.dice.sumBySeed = FirstOf(record.dice.sumBySeed);
  record.horseRace.winnerBySeed = FirstOf(record.horseRace.winnerBySeed);
  return record;
}

void WriteSceneRuns(const std::filesystem::path& file, const SceneRunRecord& r) {
  nlohmann::json places = nlohmann::json::array();
  for (const auto& row : r.horseRace.places) places.push_back(row);
  const nlohmann::json dice = {{"throws", r.dice.throws}, {"neverRested", r.dice.neverRested}, {"sums", r.dice.sums},
                                {"firstSeeds", FirstOf(r.dice.sumBySeed)}};
  const nlohmann::json races = {{"races", r.horseRace.races}, {"unfinished", r.horseRace.unfinished},
                                {"places", places}, {"firstSeeds", FirstOf(r.horseRace.winnerBySeed)}};
  // An output stream does not create missing directories.
  std::filesystem::create_directories(file.parent_path());
  // One line per game keeps the file short and its changes readable.
  std::ofstream(file) << "{\n \"firstSeed\": " << r.firstSeed << ",\n \"dice\": " << dice.dump()
                      << ",\n \"horseRace\": " << races.dump() << "\n}\n";
}

SceneRunLoad ReadSceneRuns(const std::filesystem::path& file) {
  const std::string source = file.string();
  std::ifstream in(file);
  if (!in) return {std::nullopt, source + ": cannot be read"};
  // With exceptions off, broken text gives a discarded value, which is not an object either and so
  // ends in the same error.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return {std::nullopt, source + ": not a JSON object"};
  SceneRunRecord record;
  record.firstSeed = j.value("firstSeed", uint64_t{1});
  if (auto error = ReadDice(j.value("dice", nlohmann::json()), record.dice)) return {std::nullopt, source + ": " + *error};
  if (auto error = ReadRaces(j.value("horseRace", nlohmann::json()), record.horseRace))
    return {std::nullopt, source + ": " + *error};
  return {record, ""};
}

SimulatedFigure DicePayout(const DiceThrows& dice) {
  return PayoutOf(dice.sums, [](int pips) { return kCoinsPerPip * pips; });
}

SimulatedFigure RacePayout(const HorseRaces& races, int runner) {
  // Index 0 is first place, hence the + 1: index 1 is second place and pays 1000 x 5 = 5000.
  // `runner` must be a valid row, 0 to 5.
  return PayoutOf(races.places[static_cast<size_t>(runner)],
                  [](int i) { return kRaceStake * PlaceMultiplier(i + 1, false); });
}

}  // namespace sv
