/*
 * Exercises a library that turns JSON recipes into 16-bit samples, either on the first request or
 * ahead of time on a worker thread. The tests compare its output with a direct call to the
 * synthesizer, and compare returned pointers to show that a sound is kept rather than made again.
 * Waiting for the worker goes by the ready count, not by timing.
 */
#include "app/sound_library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/sound_synth.h"
#include "platform/log.h"

namespace sv {
namespace {

// The length is pasted in as decimal text, so 0.1f becomes 0.100000 in the JSON.
nlohmann::json Tone(float seconds) {
  return nlohmann::json::parse(R"({"duration": )" + std::to_string(seconds) +
                               R"(, "layers": [{"wave": "sine", "freq": 440}]})");
}

// The broken entry is valid JSON but has no layers, so it fails when the sound is made, not when
// the text is parsed.
std::map<std::string, nlohmann::json> Recipes() {
  return {{"short", Tone(0.1f)},
          {"long", Tone(0.5f)},
          {"broken", nlohmann::json::parse(R"({"duration": 0.2, "layers": []})")}};
}

// Waits (up to a generous bound) for the worker; how long it takes is not what is checked.
void WaitForWorker(const SoundLibrary& library) {
  // Gives up after 2000 waits of 5 ms, at least 10 seconds, without reporting it; the caller has
  // to check the counts itself.
  for (int i = 0; i < 2000 && library.Ready() < library.Count(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(SoundLibraryTest, ASoundIsMadeOnFirstUseOnceAndAsItsRecipeSays) {
  Log log;
  log.SetEcho(false);
  SoundLibrary library(Recipes(), 22050, &log);
  EXPECT_EQ(library.Ready(), 0) << "nothing is made up front";
  const std::vector<int16_t>* first = library.Get("short");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, SynthesizeSound(Tone(0.1f), 22050, "test", "short"));
  EXPECT_EQ(library.Get("short"), first) << "made once, then kept";
  EXPECT_EQ(library.Ready(), 1);
  EXPECT_EQ(library.Get("no such sound"), nullptr);
  EXPECT_FALSE(library.Has("no such sound"));
}

TEST(SoundLibraryTest, ABrokenRecipeGivesNoSoundAndIsLoggedOnce) {
  // Declared before the library that receives its address, so it is destroyed after it.
  Log log;
  log.SetEcho(false);
  SoundLibrary library(Recipes(), 22050, &log);
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_EQ(library.Get("broken"), nullptr);
  int reports = 0;
  // Each matching line adds one, since the comparison yields 0 or 1.
  for (const std::string& line : log.History()) reports += line.find("sound broken") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(SoundLibraryTest, TheWorkerMakesEverySoundAndAGetMeanwhileGetsTheSameSamples) {
  SoundLibrary library(Recipes(), 22050);
  library.StartWorker();
  const std::vector<int16_t>* asked = library.Get("long");  // may race the worker for it
  ASSERT_NE(asked, nullptr);
  WaitForWorker(library);
  EXPECT_EQ(library.Ready(), library.Count());
  // The pointer taken while the worker was running must still be the stored one, whichever thread
  // made the sound.
  EXPECT_EQ(library.Get("long"), asked);
  EXPECT_EQ(*asked, SynthesizeSound(Tone(0.5f), 22050, "test", "long"));
}

TEST(SoundLibraryTest, ALibraryDestroyedWhileItsWorkerRunsStopsCleanly) {
  std::map<std::string, nlohmann::json> many;
  // Forty one-second tones at 44100 Hz are 1,764,000 samples, enough work that the worker is
  // likely still busy when the library goes away.
  for (int i = 0; i < 40; ++i) many["tone" + std::to_string(i)] = Tone(1.0f);
  auto library = std::make_unique<SoundLibrary>(std::move(many), 44100);
  library->StartWorker();
  library.reset();  // joins the worker; the sanitizers watch for a use after free
  SUCCEED();
}

}  // namespace
}  // namespace sv
