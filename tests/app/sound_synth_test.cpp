/*
 * Checks that JSON sound recipes are loaded from file and turned into 16-bit samples as written.
 * Most tests build a small recipe in code, synthesize it at 44100 samples per second and measure
 * the result with the peak, loudness and step helpers. Others run over the shipped sounds.json or
 * over a temporary file, to cover loading and the way errors are reported. Times in a recipe are
 * seconds, so a test turns them into sample positions by multiplying by the rate.
 */
#include "app/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace sv {
namespace {

constexpr int kRate = 44100;
const std::string kSoundsFile = std::string(STARVAULT_DATA_DIR) + "/sounds.json";

// Looks at samples from `from` up to but not including `to`, with `to` cut to the sample count.
// Widening to int before abs lets -32768 count as 32768. An empty window gives 0, so a check for
// silence means something only if its window lies inside the sound.
int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

// Root mean square as a fraction of full scale: 0.01 corresponds to about 328 of 32768. Empty
// input divides zero by zero and gives NaN, which fails a greater-than check.
double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return std::sqrt(sum / s.size()) / 32768.0;
}

// The subtraction is done in int, so even a jump from -32768 to 32767 gives 65535 without
// overflow.
int LargestStep(const std::vector<int16_t>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

// Wraps one layer in a complete recipe. The explicit json::array keeps "layers" a list, without
// leaving a one-element brace list open to interpretation.
nlohmann::json Tone(double duration, nlohmann::json layer) {
  return {{"duration", duration}, {"layers", nlohmann::json::array({layer})}};
}

TEST(SoundSynth, EveryShippedRecipeRendersAtItsLengthWithoutClipping) {
  // Without an error collector the loader throws on a bad recipe, so one broken entry in the
  // shipped file fails this test.
  const auto recipes = LoadSoundRecipes(kSoundsFile);
  for (const char* name : {"spin_start_1", "spin_start_2", "spin_start_3", "reel_stop", "bonus_land", "coin_loop",
                           "coin_end", "button_click", "free_spins_award", "bonus_announce", "bonus_second",
                           "bonus_music", "chest_open", "bonus_end", "win_small", "win_big", "level_up", "popup_open"})
    EXPECT_TRUE(recipes.count(name)) << "sounds.json lacks " << name;
  for (const auto& [name, recipe] : recipes) {
    const auto samples = SynthesizeSound(recipe, kRate, kSoundsFile, name);
    const double duration = recipe["duration"].get<double>();
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(duration * kRate))) << name;
    // The limit is strict and applies to the absolute value, so a single sample at 32767, -32767
    // or -32768 counts as clipping.
    EXPECT_LT(Peak(samples), 32767) << name << " reaches the int16 rail";
    EXPECT_GT(Rms(samples), 0.01) << name << " is nearly silent";
  }
}

TEST(SoundSynth, LoopingRecipesJoinWithoutAClick) {
  for (const auto& [name, recipe] : LoadSoundRecipes(kSoundsFile)) {
    if (!recipe.value("loop", false)) continue;
    const auto s = SynthesizeSound(recipe, kRate);
    // On repeat, the last sample is followed by the first. That step may be no larger than the
    // largest step already found inside the sound, which scales the limit to each recipe's own
    // waveform.
    EXPECT_LE(std::abs(s.back() - s.front()), LargestStep(s)) << name << " jumps where it repeats";
  }
}

TEST(SoundSynth, SameRecipeGivesSameSamplesAndTheNoiseSeedMatters) {
  const auto noise = Tone(0.2, {{"wave", "noise"}, {"seed", 5}});
  EXPECT_EQ(SynthesizeSound(noise, kRate), SynthesizeSound(noise, kRate));
  auto other = noise;
  // Only the seed differs between the two recipes, so any difference in the samples comes from it.
  other["layers"][0]["seed"] = 6;
  EXPECT_NE(SynthesizeSound(noise, kRate), SynthesizeSound(other, kRate));
}

TEST(SoundSynth, ToneHasItsPitch) {
  const auto s = SynthesizeSound(Tone(1.0, {{"wave", "sine"}, {"freq", 440}, {"sustain", 1}}), kRate);
  int crossings = 0;
  // Counts changes of sign, with zero treated as positive. A sine crosses zero twice per cycle, so
  // 440 Hz for one second gives about 880; the tolerance of 4 leaves room at the ends.
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  EXPECT_NEAR(crossings, 880, 4);
}

TEST(SoundSynth, SequencePlaysNotesAndRestsOnTheirSteps) {
  const auto s = SynthesizeSound(
      Tone(0.3, {{"wave", "square"}, {"sequence", {{"step", 0.1}, {"legato", 0.8}, {"notes", "A4 - A4"}}}}), kRate);
  // A step of 0.1 s is 4410 samples: the first note starts at 0, the rest at 4410 and the second
  // note at 8820. Each window stays inside its own step, away from the borders.
  EXPECT_GT(Peak(s, 0, 3000), 10000);
  EXPECT_EQ(Peak(s, 4500, 8800), 0) << "the rest is silent";
  EXPECT_GT(Peak(s, 8900, 12000), 10000);
}

TEST(SoundSynth, LoopWrapsNotesAndEchoesThatRunPastTheEnd) {
  const auto blip = nlohmann::json{{"wave", "sine"}, {"freq", 300}, {"length", 0.02}, {"sustain", 1}, {"release", 0.005}};
  auto echo = Tone(0.2, blip);
  echo["echo"] = {{"delay", 0.15}, {"feedback", 0.5}};  // the second echo, at 0.30 s, lands at 0.10 s
  // The recipes last 0.2 s, or 8820 samples. The note runs from 0.15 to 0.25 s, so its last 0.05 s
  // wraps onto samples 0 to 2205. The blip lasts 882 samples, so its wrapped second echo covers
  // about 4410 to 5292, while the first echo starts later, at 6615.
  struct Case {
    const char* what;
    nlohmann::json recipe;
    size_t from, to;  // a window that only the wrapped sound reaches
  } cases[] = {
      {"note", Tone(0.2, {{"wave", "sine"}, {"freq", 300}, {"start", 0.15}, {"length", 0.1}, {"sustain", 1}}), 0, 1000},
      {"echo", echo, 4410, 5300},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Peak(SynthesizeSound(c.recipe, kRate), c.from, c.to), 0) << c.what << " without loop";
    c.recipe["loop"] = true;
    EXPECT_GT(Peak(SynthesizeSound(c.recipe, kRate), c.from, c.to), 1000) << c.what << " with loop";
  }
}

TEST(SoundSynth, BadRecipeNamesFileKeyAndValue) {
  const auto sine = nlohmann::json{{"wave", "sine"}, {"freq", 440}};
  struct Case {
    const char* what;
    nlohmann::json recipe;
    int rate;
    std::vector<std::string> expected;
  };
  // Each case lists fragments that must all occur in the message, so the wording around them may
  // change freely. The misspelt key also leaves the tone without "freq", yet the message must
  // still point to the unknown key.
  const std::vector<Case> cases = {
      {"missing duration", {{"layers", {sine}}}, kRate, {"t.json: beep.duration", "required"}},
      {"negative duration", {{"duration", -1}, {"layers", {sine}}}, kRate, {"beep.duration = -1", "between"}},
      {"unknown wave", Tone(1, {{"wave", "sqare"}, {"freq", 440}}), kRate, {"beep.layers[0].wave = \"sqare\""}},
      {"tone without pitch", Tone(1, {{"wave", "saw"}}), kRate, {"beep.layers[0].freq", "required"}},
      {"misspelt key", Tone(1, {{"wave", "sine"}, {"frequency", 440}}), kRate, {"beep.layers[0].frequency", "unknown key"}},
      {"bad note", Tone(1, {{"wave", "sine"}, {"sequence", {{"step", 0.1}, {"notes", "C5 H5"}}}}), kRate,
       {"beep.layers[0].sequence.notes", "H5"}},
      {"no layers", {{"duration", 1}, {"layers", nlohmann::json::array()}}, kRate, {"beep.layers", "at least one"}},
      {"runaway echo", {{"duration", 1}, {"layers", {sine}}, {"echo", {{"delay", 0.1}, {"feedback", 1.5}}}}, kRate,
       {"beep.echo.feedback = 1.5"}},
      {"text for a number", Tone(1, {{"wave", "sine"}, {"freq", "loud"}}), kRate, {"beep.layers[0].freq = \"loud\""}},
      {"sample rate", Tone(1, sine), 100, {"sample rate = 100"}},
  };
  for (const Case& c : cases) {
    try {
      SynthesizeSound(c.recipe, c.rate, "t.json", "beep");
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const SoundRecipeError& e) {
      for (const std::string& part : c.expected)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing a file.
    path_ = std::filesystem::temp_directory_path() / ("sound_synth_test_" + std::to_string(::getpid()) + ".json");
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // loader opens it.
  void Write(const std::string& text) { std::ofstream(path_) << text; }
  std::filesystem::path path_;
};

TEST_F(SoundFileTest, LoaderKeepsGoodRecipesAndReportsBadOnes) {
  Write(R"({"ok": {"duration": 0.1, "layers": [{"wave": "sine", "freq": 440}]},
            "broken": {"duration": 0.1, "layers": [{"wave": "kazoo", "freq": 440}]}})");
  DataErrors errors;
  // With a collector the loader skips the bad recipe and records it; the last check shows that the
  // same file throws when none is passed.
  const auto recipes = LoadSoundRecipes(path_.string(), &errors);
  EXPECT_EQ(recipes.size(), 1u);
  EXPECT_TRUE(recipes.count("ok"));
  ASSERT_EQ(errors.all().size(), 1u);
  EXPECT_EQ(errors.all()[0].file, path_.string());
  EXPECT_EQ(errors.all()[0].key, "broken.layers[0].wave");
  EXPECT_EQ(errors.all()[0].value, "\"kazoo\"");
  EXPECT_THROW(LoadSoundRecipes(path_.string()), SoundRecipeError);
}

TEST_F(SoundFileTest, MissingOrMalformedFileIsNamed) {
  for (const char* text : {"", "{not json", "[1, 2]"}) {
    // The empty text stands for a missing file and must come first, since later rounds leave a
    // file behind. "[1, 2]" is valid JSON but not an object of named recipes.
    if (*text) Write(text);
    try {
      LoadSoundRecipes(path_.string());
      ADD_FAILURE() << "no error for \"" << text << "\"";
    } catch (const SoundRecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace sv
