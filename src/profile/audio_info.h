#pragma once
// One configured sound: a label, its playback volume and the clip. The slot machine and the
// profile keep arrays of them whose positions have fixed roles.
#include <string>

#include "platform/assets.h"

namespace sv {

struct AudioInfo {
  std::string clipName;     // label only
  float audioVolume = 0;    // 0..1
  AudioClip audioClip;
};

}  // namespace sv
