/*
 * Multiplies each volume by the gain the stored settings give the clip, and remembers the clip at
 * Play because SetVolume receives only a voice.
 */
#include "flow/settings_mixer.h"

#include "flow/sound_settings.h"

namespace sv {

void SettingsMixer::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  mainClip_[voice] = clip;
  output_.Play(voice, clip, volume * SoundSettings::Load(prefs_).GainFor(clip), loop);
}

void SettingsMixer::PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) {
  output_.PlayOneShot(voice, clip, volume * SoundSettings::Load(prefs_).GainFor(clip));
}

void SettingsMixer::Stop(uint64_t voice) {
  mainClip_.erase(voice);
  output_.Stop(voice);
}

void SettingsMixer::SetVolume(uint64_t voice, float volume) {
  const auto main = mainClip_.find(voice);
  // A voice without a recorded clip, such as one used for one-shots alone, gets the gain of an
  // empty clip.
  const AudioClip clip = main == mainClip_.end() ? AudioClip{} : main->second;
  output_.SetVolume(voice, volume * SoundSettings::Load(prefs_).GainFor(clip));
}

}  // namespace sv
