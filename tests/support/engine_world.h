#pragma once
// An engine of a test's own and the services it runs on: a quiet log, an in-memory store, a
// scripted web, a manual wall clock, a recording audio sink, a scene list and a temp folder, each
// a member the test scripts or reads. The web is offline, as an engine's own is (a request no rule
// answers fails at once); SetOffline(false) makes such a request wait instead. The engine is made
// on first use, so a test may first add scenes, script answers or point a service elsewhere
// (`services`); Restart() makes a new engine on the same services, as the next start of the game
// on the same device.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/sound_synth.h"
#include "flow/scene_list.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/reachability.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/scripted_web_client.h"
#include "platform/services.h"
#include "platform/sprite_catalog_loader.h"
#include "support/temp_dir.h"

namespace sv::test {

// What the game adds to a new engine besides its scenes: the profile's parts and the art and sound
// lists of its data folder (sounds by name and length; headless nothing plays their waves).
inline void AddGameContent(Engine& engine) {
  AddGameProfileParts(engine);
  DataErrors& errors = EngineDataErrors(engine);
  const std::filesystem::path& data = engine.config().dataDir;
  LoadSpriteCatalog(data / "art" / "sprites.json", engine.sprites(), &errors);
  for (const auto& [name, recipe] : LoadSoundRecipes((data / "sounds.json").string(), &errors))
    engine.sounds().Add(name, recipe.value("duration", 0.0f));
}

class EngineWorld {
 public:
  struct Setup {
    bool gameData = true;      // the engine's data folder is the game's (else it has none)
    bool gameContent = false;  // the game's components, scenes, profile parts, art and sound lists
    uint64_t seed = 1;
    std::filesystem::path dataDir;  // a data folder of the test's own, over `gameData`
  };

  EngineWorld() : EngineWorld(Setup{}) {}
  explicit EngineWorld(Setup setup) : setup_(setup) {
    log.SetEcho(false);
    web.SetOffline(true);
    services.log = &log;
    services.prefs = &prefs;
    services.web = &web;
    services.reachability = &reachability;
    services.clock = &clock;
    services.audio = &audio;
    services.scenes = &scenes;
    if (setup_.gameContent) {
      RegisterGameComponents(types);
      RegisterGameScenes(scenes, types);
    }
  }
  EngineWorld(const EngineWorld&) = delete;
  EngineWorld& operator=(const EngineWorld&) = delete;
  ~EngineWorld() { engine_.reset(); }  // before the services it uses

  Engine& engine() {
    if (!engine_) Make();
    return *engine_;
  }
  bool started() const { return engine_ != nullptr; }
  // Ends this engine; the next engine() starts a new one on the same services.
  void Restart() { engine_.reset(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine().Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  bool Logged(const std::string& line) const {
    const auto& lines = log.History();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : log.History())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  Log log;
  MemoryPrefStore prefs;
  ScriptedWebClient web;
  FixedReachability reachability{false};
  ManualClock clock;
  RecordingAudioSink audio;
  ComponentTypes types;
  SceneRegistry scenes;
  TempDir folder;
  EngineServices services;  // points at the members above until a test points it elsewhere

 private:
  void Make() {
    EngineConfig config;
    config.seed = setup_.seed;
    if (setup_.gameData) config.dataDir = STARVAULT_DATA_DIR;
    if (!setup_.dataDir.empty()) config.dataDir = setup_.dataDir;
    engine_ = std::make_unique<Engine>(config, services);
    if (setup_.gameContent) AddGameContent(*engine_);
  }

  Setup setup_;
  std::unique_ptr<Engine> engine_;  // last: torn down before the services it uses
};

}  // namespace sv::test
