#pragma once
// One configured sound: a label, its playback volume and the clip. The slot machine and the
// profile keep arrays of them whose positions have fixed roles; in scene data a list of
// {"clipName", "audioVolume", "audioClip"}.
#include <string>

#include "platform/assets.h"
#include "platform/inspect.h"

namespace sv {

class AudioSource;

struct AudioInfo {
  std::string clipName;     // label only
  float audioVolume = 1;    // 0..1
  AudioClip audioClip;
  void Inspect(FieldVisitor& v) {
    v.Field("clipName", clipName);
    v.Field("audioVolume", audioVolume, Range(0, 1));
    v.Field("audioClip", audioClip);
  }
};

// Plays `info` once on `source`: its clip at its volume, with the source's loop turned off.
void PlayOnce(AudioSource& source, const AudioInfo& info);

}  // namespace sv
