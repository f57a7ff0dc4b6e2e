#pragma once
// The player's sound settings as the preference store keeps them: the volume of sounds, the volume
// of music (0..1 each, 1 when never set) and a mute that silences both.
#include <string>

namespace sv {

class PrefStore;
struct AudioClip;

inline constexpr const char* kSoundVolumeKey = "SoundVolume";
inline constexpr const char* kMusicVolumeKey = "MusicVolume";
inline constexpr const char* kMuteKey = "Mute";

struct SoundSettings {
  float soundVolume = 1;
  float musicVolume = 1;
  bool mute = false;

  // Stored values; a missing, mistyped or out-of-range value reads as its default or nearest limit.
  static SoundSettings Load(const PrefStore& prefs);
  void Save(PrefStore& prefs) const;
  // The factor a voice playing `clip` is scaled by.
  float GainFor(const AudioClip& clip) const;
  bool operator==(const SoundSettings&) const = default;
};

// The background tracks that the music volume governs; every other clip is a sound.
bool IsMusic(const AudioClip& clip);

}  // namespace sv
