#pragma once
// GameApp: one running game — its services, engine, GUI, data catalogues and scene list — the
// same for the window, the headless runner and tests. Headless runs get a manual wall clock that
// follows game time, a scripted web and a recording audio sink.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/art_cache.h"
#include "app/sound_library.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "platform/qa_hooks.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/sprite_catalog_loader.h"

namespace sv {

class ScriptedWebClient;
class FixedReachability;

// Web service addresses given on the command line; an empty one keeps the build setting.
struct ServiceAddresses {
  std::string server;        // what "{server}" stands for in data/settings.json
  std::string adSettings;    // ads.settingsUrl
  std::string countryCheck;  // consent.countryCheckUrl
  std::string leaderboard;   // leaderboard.url
};

struct AppOptions {
  bool headless = false;
  std::optional<uint64_t> seed;        // default: from the clock
  std::filesystem::path dataDir;       // game data; default: share/starvault beside the program
  std::filesystem::path userDir;       // player data; default: $XDG_DATA_HOME/starvault
  std::string startScene;              // default: the game's first scene
  bool offline = false;                // network unreachable
  bool memoryStore = false;            // keep the preference store in memory (tests)
  bool echoLog = true;                 // also write the log to stderr
  AudioSink* audio = nullptr;          // sound output (the window's); default records
  ServiceAddresses services;           // web service addresses given on the command line
  bool liveWeb = false;                // headless runs use the real network (libcurl)
  std::string leaderboardPrivateCode;  // given at launch; default: the player's folder's file
  std::filesystem::path cacheDir;      // rasterised art kept between runs (under art/); empty: none
};

// The player's data folder when none is given: $XDG_DATA_HOME/starvault, else
// ~/.local/share/starvault.
std::filesystem::path DefaultUserDir();

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  Engine& engine() { return *engine_; }
  Gui& gui() { return *gui_; }
  Log& log() { return log_; }
  const AppOptions& options() const { return options_; }
  const ComponentTypes& types() const { return types_; }
  const SceneRegistry& scenes() const { return scenes_; }
  // Tests add stand-in scenes for the ones a feature loads.
  SceneRegistry& scenes() { return scenes_; }
  // The QA commands and records the game folders registered.
  const QaHooks& qaHooks() const { return qaHooks_; }
  QaHooks& qaHooks() { return qaHooks_; }
  // The window's synthesised sounds, made as they are first played (null headless).
  SoundLibrary* sounds() { return sounds_.get(); }
  // Each sprite's SVG file (relative to data/art/), for the renderers.
  const SpriteFiles& spriteFiles() const { return spriteFiles_; }
  // Everything the renderers draw art from: the SVG folder, each sprite's file, packed textures.
  ArtSource artSource() const;
  uint64_t seed() const { return seed_; }
  // Headless only (nullptr in the window).
  ManualClock* manualClock() { return manualClock_; }
  // Headless without --live-web only (nullptr otherwise).
  ScriptedWebClient* scriptedWeb() { return scriptedWeb_; }

  // Loads the start scene.
  void Start();
  // One fixed frame; headless, the wall clock moves with game time.
  void Step();

 private:
  void LoadCatalogues();
  // The command line's addresses over the build settings, and the leaderboard's private code.
  void ApplyServiceSettings();

  AppOptions options_;
  uint64_t seed_ = 0;
  Log log_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<Reachability> reachability_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<NotificationService> notifications_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<AppControl> appControl_;
  std::unique_ptr<AudioSink> ownAudio_;
  std::unique_ptr<AudioSink> mixer_;  // the player's sound settings over the output
  std::unique_ptr<Gui> gui_;
  ComponentTypes types_;
  SceneRegistry scenes_;
  QaHooks qaHooks_;
  std::unique_ptr<SoundLibrary> sounds_;
  SpriteFiles spriteFiles_;
  std::unique_ptr<Engine> engine_;
  ManualClock* manualClock_ = nullptr;
  ScriptedWebClient* scriptedWeb_ = nullptr;
};

}  // namespace sv
