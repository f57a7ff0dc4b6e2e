/*
 * Plays named sounds for voices on SDL_mixer channels. Play and PlayOneShot get a chunk from
 * ChunkFor, which builds it from the library on first use, and Start puts it on a free channel and
 * notes in channels_ which voice took it. That note stays after the sound ends, so Owns also asks
 * the mixer whether the channel is still playing. Stop, SetVolume and ChannelsPlaying find a
 * voice's channels by scanning them through Owns.
 */
#include "app/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/sound_library.h"
#include "platform/log.h"

namespace sv {
namespace {

// Mix_OpenAudio counts this in sample frames: 1024 / 44100 is about 23 ms of sound per buffer.
constexpr int kChunkBytes = 1024;

// Mono 16-bit samples converted to the device's format, rate and channel count.
std::vector<Uint8> Convert(const std::vector<int16_t>& samples, int rate, Uint16 format, int channels, int frequency) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels), frequency) < 0) return {};
  const int bytes = static_cast<int>(samples.size() * sizeof(int16_t));
  // SDL converts in place, so the buffer needs room for the largest step on the way: 1000 samples
  // are 2000 bytes, and a len_mult of 2 makes that 4000.
  std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), samples.data(), static_cast<size_t>(bytes));
  cvt.len = bytes;
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
  buffer.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
  return buffer;
}

}  // namespace

int MixerVolume(float volume) {
  // Written as a negation so that NaN gives 0 too, as zero and negative volumes do. 0.5 gives 64,
  // and 2 is held at 128.
  if (!(volume > 0)) return 0;
  return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

SdlAudioSink::SdlAudioSink(Log* log) : log_(log) {
  audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audioInit_ && Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 1, kChunkBytes) == 0) {
    open_ = true;
    int channels = 1;
    // The device may have opened with other values than those asked for; conversion and borrowing
    // must go by the real ones.
    Mix_QuerySpec(&deviceFrequency_, &deviceFormat_, &channels);
    deviceChannels_ = channels;
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
    return;
  }
  Notice(std::string("sound off: ") + (audioInit_ ? Mix_GetError() : SDL_GetError()));
}

SdlAudioSink::~SdlAudioSink() {
  if (open_) {
    // Channels are silenced first, then chunks are freed while the mixer is still open. The
    // subsystem has its own flag because it can be up although the device failed to open.
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : chunks_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
  }
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSink::Notice(const std::string& line) {
  if (log_) log_->Warn(line);
  else pendingNotices_.push_back(line);
}

void SdlAudioSink::SetLog(Log* log) {
  log_ = log;
  if (!log_) return;
  // Replays what was reported before there was a log, such as a failed opening in the constructor.
  for (const std::string& line : pendingNotices_) log_->Warn(line);
  pendingNotices_.clear();
}

void SdlAudioSink::LoadSounds(const SoundBank& bank, int sampleRate) {
  if (!open_) return;
  for (const auto& [name, samples] : bank)
    if (!chunks_.count(name)) AddChunk(name, samples, sampleRate, false);
}

void SdlAudioSink::UseLibrary(SoundLibrary* library) {
  if (library == library_) return;
  // Borrowed chunks point into the old library's samples, so they go while it is still alive.
  // Converted chunks have their own samples and stay.
  DropBorrowedChunks();
  library_ = library;
}

bool SdlAudioSink::PlaysLibrarySamples(const std::string& name) const {
  auto it = chunks_.find(name);
  return it != chunks_.end() && it->second.borrowed;
}

Mix_Chunk* SdlAudioSink::AddChunk(const std::string& name, const std::vector<int16_t>& samples, int sampleRate,
                                  bool borrow) {
  if (samples.empty()) return nullptr;
  Sound sound;
  const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
  // Playing in place needs an exact match of format, channel count and rate; any difference means
  // a converted copy.
  sound.borrowed = borrow && deviceFormat_ == AUDIO_S16SYS && deviceChannels_ == 1 && deviceFrequency_ == sampleRate;
  if (!sound.borrowed) {
    sound.pcm = Convert(samples, sampleRate, deviceFormat_, deviceChannels_, deviceFrequency_);
    if (sound.pcm.empty()) return nullptr;
  }
  // The chunk does not own its samples (they stay in `pcm` or the library), so freeing it leaves
  // them alone. The mixer only reads them.
  Uint8* pcm = sound.borrowed ? reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())) : sound.pcm.data();
  sound.chunk = Mix_QuickLoad_RAW(pcm, sound.borrowed ? bytes : static_cast<Uint32>(sound.pcm.size()));
  if (!sound.chunk) return nullptr;
  // Moving the Sound keeps the vector's storage where it is, so the chunk's pointer into pcm stays
  // valid. Callers check first that the name is new, as emplace would not replace an entry.
  return chunks_.emplace(name, std::move(sound)).first->second.chunk;
}

void SdlAudioSink::DropBorrowedChunks() {
  if (!open_) return;
  std::erase_if(chunks_, [](const auto& item) {
    const Sound& sound = item.second;
    if (!sound.borrowed) return false;
    // An argument of -1 changes nothing and returns the channel count.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == sound.chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(sound.chunk);
    return true;
  });
}

Mix_Chunk* SdlAudioSink::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.name);
  if (it != chunks_.end()) return it->second.chunk;
  if (library_ && library_->Has(clip.name))
    if (const std::vector<int16_t>* samples = library_->Get(clip.name))
      if (Mix_Chunk* chunk = AddChunk(clip.name, *samples, library_->sampleRate(), true)) return chunk;
  // Each missing name is reported once, but looked up again on every request, so it plays once a
  // bank or library supplies it.
  if (!reportedMissing_[clip.name]) Notice("no such sound: " + clip.name);
  reportedMissing_[clip.name] = true;
  return nullptr;
}

bool SdlAudioSink::Owns(int channel, uint64_t voice) const {
  return channels_[static_cast<size_t>(channel)].voice == voice && Mix_Playing(channel);
}

int SdlAudioSink::Start(uint64_t voice, Mix_Chunk* chunk, float volume, bool loop, bool main) {
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return -1;  // every channel busy
  // The channel is known only after it starts, and it would otherwise keep the volume of its
  // previous sound.
  Mix_Volume(channel, MixerVolume(volume));
  const float voiceVolume = voiceVolume_.count(voice) ? voiceVolume_[voice] : 1.0f;
  // A one-shot at 0.2 on a voice at 0.4 gets share 0.5, so SetVolume(voice, 0.8) later plays it at
  // 0.4. A silent voice gives share 1, which avoids dividing by zero.
  channels_[static_cast<size_t>(channel)] = {voice, main, voiceVolume > 0 ? volume / voiceVolume : 1.0f};
  return channel;
}

void SdlAudioSink::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  if (!open_) return;
  // Only the voice's main sound is replaced; its one-shots play on. The old sound stops even if
  // the new clip is not found.
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (channels_[static_cast<size_t>(ch)].main && Owns(ch, voice)) Mix_HaltChannel(ch);
  voiceVolume_[voice] = volume;
  if (Mix_Chunk* chunk = ChunkFor(clip)) Start(voice, chunk, volume, loop, true);
}

void SdlAudioSink::PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) {
  if (!open_) return;
  if (Mix_Chunk* chunk = ChunkFor(clip)) Start(voice, chunk, volume, false, false);
}

void SdlAudioSink::Stop(uint64_t voice) {
  if (!open_) return;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Owns(ch, voice)) Mix_HaltChannel(ch);
}

void SdlAudioSink::SetVolume(uint64_t voice, float volume) {
  if (!open_) return;
  voiceVolume_[voice] = volume;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Owns(ch, voice)) continue;
    const ChannelUse& use = channels_[static_cast<size_t>(ch)];
    Mix_Volume(ch, MixerVolume(use.main ? volume : volume * use.share));
  }
}

int SdlAudioSink::ChannelsPlaying(uint64_t voice) const {
  if (!open_) return 0;
  int count = 0;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) count += Owns(ch, voice) ? 1 : 0;
  return count;
}

}  // namespace sv
