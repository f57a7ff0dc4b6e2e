/*
 * Keeps one entry per recipe and synthesises it at most once, on whichever thread reaches it
 * first: the caller of Get or the worker. Both go through Make, whose once_flag makes the second
 * thread wait for the first one's finished result. The map itself no longer changes once the
 * worker runs, so it is read without a lock.
 */
#include "app/sound_library.h"

#include <exception>

#include "app/background_priority.h"
#include "app/sound_synth.h"
#include "platform/log.h"

namespace sv {

SoundLibrary::SoundLibrary(std::map<std::string, nlohmann::json> recipes, int sampleRate, Log* log)
    : sampleRate_(sampleRate), log_(log) {
  for (auto& [name, recipe] : recipes) {
    auto sound = std::make_unique<Sound>();
    sound->recipe = std::move(recipe);
    sounds_.emplace(name, std::move(sound));
  }
}

SoundLibrary::~SoundLibrary() {
  // The worker looks at stop_ between sounds, so the join waits for at most the one in hand.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void SoundLibrary::Make(const std::string& name, Sound& sound) {
  std::call_once(sound.made, [&] {
    try {
      sound.samples = SynthesizeSound(sound.recipe, sampleRate_, "data/sounds.json", name);
    } catch (const std::exception& e) {
      sound.broken = true;
      sound.error = std::string("sound ") + name + ": " + e.what();
    }
    // Broken sounds count too, so Ready can reach Count.
    ready_ += 1;
  });
}

const std::vector<int16_t>* SoundLibrary::Get(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  Sound& sound = *it->second;
  Make(name, sound);
  if (!sound.broken) return &sound.samples;
  // Reported here, on the asking thread (the game's), and once.
  if (log_ && !sound.error.empty()) log_->Error(sound.error);
  sound.error.clear();
  return nullptr;
}

void SoundLibrary::StartWorker() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    LowerThisThreadsPriority();
    for (auto& [name, sound] : sounds_) {
      if (stop_) return;
      Make(name, *sound);
    }
  });
}

}  // namespace sv
