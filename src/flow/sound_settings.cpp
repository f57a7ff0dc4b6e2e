/*
 * Moves the settings between the preference store and memory, limiting volumes as they are read
 * but writing them unchanged, and picks the factor that scales a given clip.
 */
#include "flow/sound_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets.h"
#include "platform/pref_store.h"

namespace sv {

namespace {

constexpr std::array<const char*, 2> kMusicClips{"bonus_music", "table_ambience"};

float StoredVolume(const PrefStore& prefs, const char* key) {
  const float v = prefs.GetFloat(key, 1.0f);
  // std::clamp would let NaN through, so non-finite values become 1 first; a stored 1.7 reads as 1
  // and -0.2 as 0.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

SoundSettings SoundSettings::Load(const PrefStore& prefs) {
  return {StoredVolume(prefs, kSoundVolumeKey), StoredVolume(prefs, kMusicVolumeKey), prefs.GetInt(kMuteKey, 0) == 1};
}

void SoundSettings::Save(PrefStore& prefs) const {
  prefs.SetFloat(kSoundVolumeKey, soundVolume);
  prefs.SetFloat(kMusicVolumeKey, musicVolume);
  prefs.SetInt(kMuteKey, mute ? 1 : 0);
}

float SoundSettings::GainFor(const AudioClip& clip) const {
  if (mute) return 0;
  return IsMusic(clip) ? musicVolume : soundVolume;
}

bool IsMusic(const AudioClip& clip) {
  return std::find(kMusicClips.begin(), kMusicClips.end(), clip.name) != kMusicClips.end();
}

}  // namespace sv
