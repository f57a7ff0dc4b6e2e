#pragma once
// One configured sound: a label, its playback volume and the clip. The slot machine and the
// profile keep arrays of them whose positions have fixed roles.
#include <string>

#include <vector>

#include "platform/assets.h"
#include "platform/data_reader.h"

namespace sv {

struct AudioInfo {
  std::string clipName;     // label only
  float audioVolume = 0;    // 0..1
  AudioClip audioClip;
};

class Engine;

// The list of sounds under `key` of scene data: [{"clipName", "audioVolume", "audioClip"}, ...].
std::vector<AudioInfo> ReadAudioInfoList(const DataReader& data, const std::string& key, Engine& engine);

}  // namespace sv
