/*
 * Reads a list of sounds from scene data. The order of the entries is kept, because users of the
 * list pick sounds by position.
 */
#include "profile/audio_info.h"

#include "platform/scene_builder.h"

namespace sv {

std::vector<AudioInfo> ReadAudioInfoList(const DataReader& data, const std::string& key, Engine& engine) {
  std::vector<AudioInfo> sounds;
  for (const DataReader& entry : data.Children(key)) {
    AudioInfo info;
    info.clipName = entry.String("clipName");
    info.audioVolume = entry.Float("audioVolume", 1);
    info.audioClip = ReadClip(entry, "audioClip", engine);
    entry.ReportUnknownKeys();
    sounds.push_back(info);
  }
  return sounds;
}

}  // namespace sv
