/*
 * Loads a sound's settings into an audio source, then starts it playing.
 */
#include "profile/audio_info.h"

#include "platform/rendering.h"

namespace sv {

void PlayOnce(AudioSource& source, const AudioInfo& info) {
  source.clip = info.audioClip;
  source.loop = false;
  source.volume = info.audioVolume;
  source.Play();
}

}  // namespace sv
