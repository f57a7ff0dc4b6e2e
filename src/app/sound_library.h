#pragma once
// The game's synthesised sounds, made when first wanted instead of all at start-up: a sound is
// synthesised from its recipe the first time it is asked for, and a worker thread makes the rest
// in the background meanwhile, so start-up waits for none of them and a first use rarely waits.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace sv {

class Log;

class SoundLibrary {
 public:
  // `recipes` by name (as data/sounds.json holds them); samples are 16-bit mono at `sampleRate`.
  SoundLibrary(std::map<std::string, nlohmann::json> recipes, int sampleRate, Log* log = nullptr);
  ~SoundLibrary();  // stops the worker
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  // The samples of `name`, synthesised now if nobody has yet; null for an unknown or broken sound
  // (logged once). Called from the game's thread; the result stays valid as long as the library.
  const std::vector<int16_t>* Get(const std::string& name);
  // Starts the worker that synthesises every sound not asked for yet.
  void StartWorker();
  bool Has(const std::string& name) const { return sounds_.count(name) != 0; }
  int sampleRate() const { return sampleRate_; }
  // Sounds synthesised so far (by either thread).
  int Ready() const { return ready_.load(); }
  int Count() const { return static_cast<int>(sounds_.size()); }

 private:
  struct Sound {
    nlohmann::json recipe;
    std::once_flag made;
    std::vector<int16_t> samples;
    bool broken = false;
    std::string error;  // why it is broken, until reported
  };
  void Make(const std::string& name, Sound& sound);

  std::map<std::string, std::unique_ptr<Sound>> sounds_;  // fixed after construction
  int sampleRate_;
  Log* log_;  // written from the asking thread only
  std::atomic<int> ready_{0};
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace sv
