/*
 * Checks the sink that plays the game's voices on SDL's mixer, run with SDL's "dummy" driver so
 * that no sound hardware is needed. Sounds reach it either as a loaded bank, which it copies, or
 * from a SoundLibrary, asked when an unknown sound is first played. A voice has one main sound,
 * which a new Play replaces, and one-shots beside it; Stop ends them together. With no device the
 * calls do nothing, and the tests read channel counts and the log to see this.
 */
#include "app/audio_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sound_library.h"
#include "platform/log.h"

namespace sv {
namespace {

// Two sounds that differ in length and shape: a square wave that changes sign after each 50
// samples, and a constant level. Both are long enough to be still playing when the channels are
// counted.
SoundBank Beeps() {
  std::vector<int16_t> tone(44100);  // one second
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>((i / 50) % 2 ? 8000 : -8000);
  return {{"beep", tone}, {"low", std::vector<int16_t>(22050, 1000)}};
}

// Searches the whole history without taking lines out, so a test can ask more than once.
bool Logged(Log& log, const std::string& text) {
  for (const std::string& line : log.History())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { log_.SetEcho(false); }
  // SDL reads this variable when audio is opened, so it has to be set before a sink is
  // constructed. It belongs to the whole process and stays set after the test.
  void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  Log log_;
};

// The range runs from 0 to 128, so 0.5 gives 64; volumes outside 0 to 1 are clamped, -1 to silence
// and 3 to full.
TEST(MixerVolumeTest, MapsZeroToOneOntoTheMixerRange) {
  const struct {
    float volume;
    int mixer;
  } cases[] = {{0, 0}, {-1, 0}, {0.5f, 64}, {1, 128}, {3, 128}};
  for (const auto& c : cases) EXPECT_EQ(MixerVolume(c.volume), c.mixer) << c.volume;
}

TEST_F(AudioOutputTest, VoicesPlayLoopAndStopOnMixerChannels) {
  UseDriver("dummy");
  SdlAudioSink sink(&log_);
  ASSERT_TRUE(sink.soundOn());
  sink.LoadSounds(Beeps(), 22050);
  ASSERT_TRUE(sink.HasSound("beep"));
  const AudioClip beep{"beep", 1}, low{"low", 0.5f};

  sink.Play(1, beep, 0.5f, true);
  sink.PlayOneShot(1, low, 1);
  // A second voice is started so that the Stop below can be seen to leave it alone.
  sink.Play(2, low, 1, false);
  EXPECT_EQ(sink.ChannelsPlaying(1), 2) << "main sound and one-shot";
  sink.Play(1, low, 1, true);
  EXPECT_EQ(sink.ChannelsPlaying(1), 2) << "the new main sound replaces the old one";
  sink.SetVolume(1, 0.25f);
  sink.Stop(1);
  EXPECT_EQ(sink.ChannelsPlaying(1), 0) << "stop halts the one-shots too";
  EXPECT_EQ(sink.ChannelsPlaying(2), 1) << "other voices go on";

  sink.Play(3, AudioClip{"missing", 1}, 1, false);
  // Played twice on purpose: the second attempt must not add another log line.
  sink.Play(3, AudioClip{"missing", 1}, 1, false);
  EXPECT_EQ(sink.ChannelsPlaying(3), 0);
  int reports = 0;
  for (const std::string& line : log_.History()) reports += line.find("missing") != std::string::npos;
  EXPECT_EQ(reports, 1) << "an unknown sound is reported once";
}

TEST_F(AudioOutputTest, ASoundNotLoadedYetIsTakenFromTheLibraryWhenFirstPlayed) {
  UseDriver("dummy");
  SdlAudioSink sink(&log_);
  ASSERT_TRUE(sink.soundOn());
  SoundLibrary library({{"chime", nlohmann::json::parse(R"({"duration": 0.3, "layers": [{"wave": "sine", "freq": 880}]})")}},
                       22050, &log_);
  sink.UseLibrary(&library);
  // Setting the library loads nothing by itself; the Play below is what fetches the sound.
  EXPECT_FALSE(sink.HasSound("chime"));
  sink.Play(1, AudioClip{"chime", 0.3f}, 1, false);
  EXPECT_TRUE(sink.HasSound("chime"));
  EXPECT_EQ(sink.ChannelsPlaying(1), 1);
  EXPECT_FALSE(Logged(log_, "no such sound"));
  sink.Play(2, AudioClip{"missing", 1}, 1, false);
  EXPECT_TRUE(Logged(log_, "no such sound: missing"));
  // The library is declared after the sink and so is destroyed first; the sink has to let go of it
  // before that.
  sink.UseLibrary(nullptr);
}

// A sound the library holds in the device's format is played from the library's own samples (no
// copy of its own); one that needs converting gets a converted copy. Setting another library
// stops and lets go of the sounds played in place, and keeps the others.
TEST_F(AudioOutputTest, LibrarySoundsInTheDevicesFormatArePlayedInPlace) {
  UseDriver("dummy");
  SdlAudioSink sink(&log_);
  ASSERT_TRUE(sink.soundOn());
  const auto chime = nlohmann::json::parse(R"({"duration": 0.3, "layers": [{"wave": "sine", "freq": 880}]})");
  // On the heap so that it can be destroyed halfway through the test while the sink lives on. Its
  // rate is the sink's own, which is what allows playing in place.
  auto library = std::make_unique<SoundLibrary>(std::map<std::string, nlohmann::json>{{"chime", chime}},
                                                SdlAudioSink::kFrequency, &log_);
  // The same recipe at half the rate, so the format alone decides whether a copy is made.
  SoundLibrary halfRate({{"hum", chime}}, SdlAudioSink::kFrequency / 2, &log_);
  sink.LoadSounds(Beeps(), SdlAudioSink::kFrequency);

  sink.UseLibrary(library.get());
  sink.Play(1, AudioClip{"chime", 0.3f}, 1, true);
  EXPECT_TRUE(sink.PlaysLibrarySamples("chime"));
  EXPECT_FALSE(sink.PlaysLibrarySamples("beep")) << "a loaded bank is copied: it may not outlive the call";
  sink.Play(2, AudioClip{"beep", 1}, 1, true);
  EXPECT_EQ(sink.ChannelsPlaying(1), 1);

  sink.UseLibrary(&halfRate);
  EXPECT_FALSE(sink.HasSound("chime")) << "still pointing into the library that was let go";
  EXPECT_EQ(sink.ChannelsPlaying(1), 0);
  EXPECT_EQ(sink.ChannelsPlaying(2), 1) << "the loaded sound plays on";
  // Possible now because the sink has stopped the channels that were reading these samples;
  // destroying the library before the switch would leave them pointing at freed memory.
  library.reset();
  sink.Play(3, AudioClip{"hum", 0.3f}, 1, false);
  EXPECT_TRUE(sink.HasSound("hum"));
  EXPECT_FALSE(sink.PlaysLibrarySamples("hum")) << "another rate needs a converted copy";
  EXPECT_EQ(sink.ChannelsPlaying(3), 1);
  sink.UseLibrary(nullptr);
  EXPECT_TRUE(sink.HasSound("hum")) << "a converted copy is the sink's own";
}

TEST_F(AudioOutputTest, WithoutADeviceSoundIsOffAndEveryCallIsHarmless) {
  UseDriver("no-such-driver");
  SdlAudioSink sink;  // the log comes later, as in the game's start-up
  EXPECT_FALSE(sink.soundOn());
  // A log given late still receives the message about the failed opening, so the sink must have
  // kept it.
  sink.SetLog(&log_);
  EXPECT_TRUE(Logged(log_, "sound off"));
  sink.LoadSounds(Beeps());
  sink.Play(1, AudioClip{"beep", 1}, 1, true);
  sink.PlayOneShot(1, AudioClip{"beep", 1}, 1);
  sink.SetVolume(1, 0.5f);
  sink.Stop(1);
  EXPECT_EQ(sink.ChannelsPlaying(1), 0);
  EXPECT_FALSE(sink.HasSound("beep"));
  // Puts the working driver back for whatever runs next in this process.
  UseDriver("dummy");
}

}  // namespace
}  // namespace sv
