#pragma once
// Sound output through SDL_mixer: each named sound of the bank becomes a mixer chunk once, each
// voice of the game plays on mixer channels (its main sound plus its one-shots), loops repeat
// until stopped. When the sound device cannot be opened the log hears "sound off" once and every
// call does nothing.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/rendering.h"

namespace sv {

class Log;
class SoundLibrary;

// Synthesised sounds by name: 16-bit mono samples (the same bank GameApp makes).
using SoundBank = std::map<std::string, std::vector<int16_t>>;

class SdlAudioSink final : public AudioSink {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 32;  // mixer channels shared by all voices

  // Opens the sound device (44100 Hz, mono: every sound of the game is mono). `log` may be given
  // later with SetLog.
  explicit SdlAudioSink(Log* log = nullptr);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  // Where "sound off" and unknown sounds are reported.
  void SetLog(Log* log);
  // Makes mixer chunks of the bank's sounds, recorded at `sampleRate`; adds to earlier ones.
  void LoadSounds(const SoundBank& bank, int sampleRate = kFrequency);
  // Where a sound not loaded yet is taken from when it is first played (null: none). The library
  // must outlive its use here: its sounds are played from its own samples where the device takes
  // them as they are, and are stopped and let go when another library (or none) is set.
  void UseLibrary(SoundLibrary* library);

  void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) override;
  void Stop(uint64_t voice) override;
  void SetVolume(uint64_t voice, float volume) override;

  bool soundOn() const { return open_; }
  bool HasSound(const std::string& name) const { return chunks_.count(name) != 0; }
  // Whether `name` plays the library's samples in place, without a converted copy of its own.
  bool PlaysLibrarySamples(const std::string& name) const;
  // Mixer channels sounding for `voice` right now (main sound and one-shots).
  int ChannelsPlaying(uint64_t voice) const;

 private:
  struct Sound {
    std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    bool borrowed = false;   // the chunk points into the library's samples instead (pcm is empty)
  };
  struct ChannelUse {
    uint64_t voice = 0;
    bool main = false;
    float share = 1;  // a one-shot's volume relative to its voice's volume when it started
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  // A chunk of `samples` (mono, `sampleRate`) under `name`; null when it cannot be converted.
  // With `borrow`, samples already in the device's format are played in place (they must outlive
  // the chunk).
  Mix_Chunk* AddChunk(const std::string& name, const std::vector<int16_t>& samples, int sampleRate, bool borrow);
  void DropBorrowedChunks();
  int Start(uint64_t voice, Mix_Chunk* chunk, float volume, bool loop, bool main);
  bool Owns(int channel, uint64_t voice) const;
  void Notice(const std::string& line);

  Log* log_ = nullptr;
  SoundLibrary* library_ = nullptr;
  bool open_ = false;
  bool audioInit_ = false;
  int deviceFrequency_ = kFrequency, deviceChannels_ = 1;
  Uint16 deviceFormat_ = AUDIO_S16SYS;
  std::map<std::string, Sound> chunks_;
  std::vector<ChannelUse> channels_;
  std::map<uint64_t, float> voiceVolume_;
  std::vector<std::string> pendingNotices_;
  std::map<std::string, bool> reportedMissing_;
};

// Volume 0..1 to the mixer's 0..128.
int MixerVolume(float volume);

}  // namespace sv
