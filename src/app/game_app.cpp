/*
 * Assembles a running game inside one constructor: it settles the folders and the seed, opens the
 * log, picks one implementation of each service from the options, hands plain pointers to the
 * engine, then applies the given addresses and loads the art and sound catalogues. Start and Step
 * work on what that leaves behind. GameApp owns the services and the engine only borrows them, so
 * they are made before it and must outlive it.
 */
#include "app/game_app.h"

#include <chrono>
#include <cstdlib>

#include "app/sound_library.h"
#include "app/sound_synth.h"
#include "cards/atlas_loader.h"
#include "flow/scene_list.h"
#include "flow/settings_mixer.h"
#include "platform/build_settings.h"
#include "platform/curl_web_client.h"
#include "platform/install_layout.h"
#include "platform/leaderboard_private_code.h"
#include "platform/offline_web_client.h"
#include "platform/reachability.h"
#include "platform/scripted_web_client.h"

namespace sv {

namespace {
constexpr int kSampleRate = 44100;

// The raw tick count of the clock, so runs begun at different ticks get different seeds.
uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

// A variable that is set but empty counts as unset. With neither variable the folder depends on
// the directory the program was started from.
std::filesystem::path DefaultUserDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "starvault";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "starvault";
  return std::filesystem::current_path() / "starvault-data";
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
  // The defaults are written back into options_, so LoadCatalogues, artSource and
  // ApplyServiceSettings all read the resolved folders.
  if (options_.dataDir.empty()) options_.dataDir = ShareFolderBeside(RunningProgram(), "starvault");
  if (options_.userDir.empty()) options_.userDir = DefaultUserDir();
  // The option is an optional, so a given seed of 0 is kept and not taken for a missing one.
  seed_ = options_.seed.value_or(ClockSeed());
  log_.SetEcho(options_.echoLog);

  // With an error_code a folder that cannot be made is reported there and does not throw out of
  // the constructor.
  std::error_code ec;
  std::filesystem::create_directories(options_.userDir, ec);
  if (!options_.memoryStore) log_.OpenFile(options_.userDir / "starvault.log");

  prefs_ = options_.memoryStore ? std::make_unique<MemoryPrefStore>()
                                : OpenSqlitePrefStore(options_.userDir / "prefs.sqlite", &log_);
  // The scripted client comes first and handles offline itself. A headless run with liveWeb falls
  // through to the same choice as the window: the offline client if offline is set, else curl.
  if (options_.headless && !options_.liveWeb) {
    auto web = std::make_unique<ScriptedWebClient>();
    web->SetOffline(options_.offline);
    // The plain pointer is taken before the move, which leaves `web` null. web_ owns the object.
    scriptedWeb_ = web.get();
    web_ = std::move(web);
  } else if (options_.offline) {
    web_ = std::make_unique<OfflineWebClient>();
  } else {
    web_ = std::make_unique<CurlWebClient>();
  }
  if (options_.headless) {
    // A whole second to start from, so the times a run logs do not depend on when it began.
    auto clock = std::make_unique<ManualClock>(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    manualClock_ = clock.get();
    clock_ = std::move(clock);
    links_ = std::make_unique<RecordingLinkOpener>();
  } else {
    clock_ = std::make_unique<SystemClock>();
    links_ = std::make_unique<DesktopLinkOpener>();
  }
  // Offline is tested before headless, so a headless offline run reports the network as
  // unreachable.
  if (options_.offline) reachability_ = std::make_unique<FixedReachability>(false);
  else if (options_.headless) reachability_ = std::make_unique<FixedReachability>(true);
  else reachability_ = std::make_unique<InterfaceReachability>();
  notifications_ = std::make_unique<LocalNotificationService>(
      options_.memoryStore ? std::filesystem::path() : options_.userDir / "notifications.json");
  appControl_ = std::make_unique<AppControl>();
  AudioSink* audio = options_.audio;
  // A sink from the options stays the caller's; only the recorder made here is held by ownAudio_.
  if (!audio) audio = (ownAudio_ = std::make_unique<RecordingAudioSink>()).get();
  mixer_ = std::make_unique<SettingsMixer>(*audio, *prefs_);
  gui_ = std::make_unique<Gui>();
  if (!gui_->FontProblem().empty()) log_.Error(gui_->FontProblem());

  // Scene registration takes types_, so the component types are filled in first.
  RegisterGameComponents(types_);
  RegisterGameScenes(scenes_, types_);
  RegisterGameQaHooks(qaHooks_);

  EngineServices services;
  services.prefs = prefs_.get();
  services.web = web_.get();
  services.reachability = reachability_.get();
  services.clock = clock_.get();
  services.notifications = notifications_.get();
  services.links = links_.get();
  services.app = appControl_.get();
  // The engine gets the mixer, not the bare sink, so its sounds go through the player's settings.
  services.audio = mixer_.get();
  services.log = &log_;
  services.gui = gui_.get();
  services.scenes = &scenes_;
  EngineConfig config;
  config.seed = seed_;
  config.dataDir = options_.dataDir;
  engine_ = std::make_unique<Engine>(config, services);
  AddGameProfileParts(*engine_);
  ApplyServiceSettings();
  LoadCatalogues();
}

void GameApp::ApplyServiceSettings() {
  // Starts from the settings the engine already has and replaces only entries with a given
  // address: if just `leaderboard` is given, the server, ads and consent entries stay as they
  // were.
  BuildSettings settings = SettingsOf(*engine_);
  const ServiceAddresses& given = options_.services;
  if (!given.server.empty()) settings.SetServerAddress(given.server);
  if (!given.adSettings.empty()) settings.Set("ads", "settingsUrl", given.adSettings);
  if (!given.countryCheck.empty()) settings.Set("consent", "countryCheckUrl", given.countryCheck);
  if (!given.leaderboard.empty()) settings.Set("leaderboard", "url", given.leaderboard);
  SetSettings(*engine_, std::move(settings));
  engine_->process().Get<LeaderboardPrivateCode>().value = ReadLeaderboardPrivateCode(options_.leaderboardPrivateCode, options_.userDir);
}

GameApp::~GameApp() {
  // The engine goes first, while the services it points to still exist. Left to the member
  // destructors it would end after the Flush, and anything it stored on the way out would miss it.
  engine_.reset();
  if (prefs_) prefs_->Flush();
}

void GameApp::LoadCatalogues() {
  DataErrors& errors = EngineDataErrors(*engine_);
  const std::filesystem::path art = options_.dataDir / "art";
  spriteFiles_ = LoadSpriteCatalog((art / "sprites.json").string(), engine_->sprites(), &errors);
  // The card table's art has a registry of its own; its card pictures are packed into one atlas.
  spriteFiles_.merge(LoadSpriteCatalog((art / "cards.json").string(), engine_->sprites(), &errors));
  LoadCardAtlas(art / "card_atlas.json", engine_->sprites(), &errors, log_);
  auto recipes = LoadSoundRecipes((options_.dataDir / "sounds.json").string(), &errors);
  // Runs before the recipes are moved into the SoundLibrary below. A recipe without a duration is
  // entered with length 0.
  for (const auto& [name, recipe] : recipes) engine_->sounds().Add(name, recipe.value("duration", 0.0f));
  // Only the window plays sounds; headless runs need their lengths alone. The window's are made
  // in the background and on first use, so start-up does not wait for them.
  if (!options_.headless && options_.audio) {
    sounds_ = std::make_unique<SoundLibrary>(std::move(recipes), kSampleRate, &log_);
    sounds_->StartWorker();
  }
}

// An empty cacheDir is passed on as empty; joining it with "art" would give the relative path
// "art" and turn the cache on.
ArtSource GameApp::artSource() const {
  return {options_.dataDir / "art", spriteFiles_, engine_->sprites().packed(),
          options_.cacheDir.empty() ? std::filesystem::path() : options_.cacheDir / "art"};
}

void GameApp::Start() {
  const std::string scene = options_.startScene.empty() ? FirstScene() : options_.startScene;
  // A scene that does not load, such as a mistyped name, falls back to the game's first scene.
  if (!engine_->LoadSceneNow(scene)) engine_->LoadSceneNow(FirstScene());
}

void GameApp::Step() {
  engine_->Step();
  // Read after the engine's step, so the clock moves by the length of the frame just run.
  if (manualClock_) manualClock_->Advance(engine_->deltaTime());
}

}  // namespace sv
