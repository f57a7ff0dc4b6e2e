#pragma once
// The sound output as the player set it: every voice the game plays goes through here and is
// scaled by the stored sound settings (music or sound by its main clip, mute silences all) before
// it reaches the real output. The settings are read from the preference store at each call, so a
// change applies to new sounds at once and to playing ones at their next volume change.
#include <cstdint>
#include <map>

#include "platform/rendering.h"

namespace sv {

class PrefStore;

class SettingsMixer final : public AudioSink {
 public:
  SettingsMixer(AudioSink& output, const PrefStore& prefs) : output_(output), prefs_(prefs) {}

  void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) override;
  void Stop(uint64_t voice) override;
  void SetVolume(uint64_t voice, float volume) override;

 private:
  AudioSink& output_;
  const PrefStore& prefs_;
  std::map<uint64_t, AudioClip> mainClip_;  // what each playing voice plays, for its later volume changes
};

}  // namespace sv
