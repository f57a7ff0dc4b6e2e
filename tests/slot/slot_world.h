#pragma once
// The slot scene "Reelhaven" on a bare engine: the platform, profile and slot component types, the
// art and sound catalogues, an in-memory store and a recording audio sink. Helpers run frames,
// force faces, press buttons through the real pointer path and read the log.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound_synth.h"
#include "platform/data_reader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/sprite_catalog_loader.h"
#include "profile/profile_types.h"
#include "profile/user_data.h"
#include "slot/forced_face.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_types.h"

namespace sv::test {

inline std::filesystem::path GameDataDir() { return STARVAULT_DATA_DIR; }

class SlotWorld {
 public:
  explicit SlotWorld(uint64_t seed = 1) {
    log_.SetEcho(false);
    RegisterPlatformComponents(types_);
    RegisterProfileComponents(types_);
    RegisterSlotComponents(types_);
    scenes_.Add(SceneEntry{"Reelhaven", "reelhaven.json", [this](Engine& engine, const nlohmann::json& data) {
                             DataReader scene(data, "data/scenes/reelhaven.json", "", &EngineDataErrors(engine));
                             BuildSceneObjects(engine, scene, types_);
                             scene.ReportUnknownKeys();
                           }});
    EngineServices services;
    services.prefs = &prefs_;
    services.audio = &audio_;
    services.log = &log_;
    services.scenes = &scenes_;
    EngineConfig config;
    config.seed = seed;
    config.dataDir = GameDataDir();
    engine_ = std::make_unique<Engine>(config, services);
    DataErrors& errors = EngineDataErrors(*engine_);
    LoadSpriteCatalog(GameDataDir() / "art" / "sprites.json", engine_->sprites(), &errors);
    for (const auto& [name, recipe] : LoadSoundRecipes((GameDataDir() / "sounds.json").string(), &errors))
      engine_->sounds().Add(name, recipe.value("duration", 0.0f));
  }

  // Loads the scene (creation runs); the first frame has not run yet.
  RidodEzora& Load() {
    engine_->LoadSceneNow("Reelhaven");
    return slot();
  }
  // Loads the scene and runs its first frame (first activations).
  RidodEzora& Start() {
    Load();
    engine_->Step();
    return slot();
  }

  RidodEzora& slot() { return *engine_->Find("SlotCamera")->GetComponent<RidodEzora>(); }
  UserData& profile() { return *FindProfile(*engine_); }
  Engine& engine() { return *engine_; }
  RecordingAudioSink& audio() { return audio_; }
  Log& log() { return log_; }
  const DataErrors& dataErrors() { return EngineDataErrors(*engine_); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // Runs frames until `done` holds (at most `limit` frames); returns the frames run.
  template <typename Done>
  int FramesUntil(Done done, int limit = 60 * 30) {
    int frames = 0;
    while (!done() && frames < limit) {
      engine_->Step();
      ++frames;
    }
    return frames;
  }

  void ForceFace(std::array<int32_t, 9> cells, std::array<float, 3> blanks = {0, 0, 0}) {
    ForcedFace& face = engine_->process().Get<ForcedFace>();
    face.pending = true;
    face.cells = cells;
    face.hasBlanks = true;
    face.blanks = blanks;
  }

  // A pointer press over the named object through the slot camera, released a frame later.
  void Press(const std::string& name) {
    GameObject* object = engine_->FindIncludingHidden(name);
    ASSERT_NE(object, nullptr) << name;
    Camera* camera = engine_->Find("SlotCamera")->GetComponent<Camera>();
    const Vec3 screen = camera->WorldToScreenPoint(object->position());
    engine_->input().QueuePointerDown({screen.x, screen.y});
    engine_->input().QueuePointerUp({screen.x, screen.y});
    Frames(2);
  }

  // Starts a spin the way the buttons and free spins do.
  void StartSpin(float price) { slot().StartSequence(slot().Spin(price)); }
  // Runs frames until the spin under way has ended.
  int FinishSpin() {
    return FramesUntil([this] { return !slot().spinning; });
  }
  // Forces `cells` (and `blanks`), spins at `price` and runs until the last reel has stopped.
  void SpinFace(std::array<int32_t, 9> cells, std::array<float, 3> blanks = {0, 0, 0}, float price = 0) {
    ForceFace(cells, blanks);
    StartSpin(price);
    FinishSpin();
  }
  // The sprite shown by the object named `name`.
  std::string SpriteOf(const std::string& name) {
    GameObject* object = engine_->FindIncludingHidden(name);
    return object && object->GetComponent<SpriteRenderer>() ? object->GetComponent<SpriteRenderer>()->sprite.name : "";
  }
  std::string TextOf(const std::string& name) {
    GameObject* object = engine_->FindIncludingHidden(name);
    return object && object->GetComponent<TextMesh>() ? object->GetComponent<TextMesh>()->text : "<none>";
  }
  bool Shown(const std::string& name) {
    GameObject* object = engine_->FindIncludingHidden(name);
    return object && object->ActiveInHierarchy();
  }
  // Play events of `clip`.
  int PlayCount(const std::string& clip) const {
    int count = 0;
    for (const auto& e : audio_.events)
      if ((e.kind == "play" || e.kind == "oneshot") && e.clip == clip) ++count;
    return count;
  }

  bool Logged(const std::string& line) const {
    const auto& lines = log_.History();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The clips played or started on any voice, in order, of the given kinds.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& e : audio_.events)
      if (e.kind == "play" || e.kind == "oneshot") out.push_back(e.clip);
    return out;
  }

 private:
  Log log_;
  MemoryPrefStore prefs_;
  RecordingAudioSink audio_;
  ComponentTypes types_;
  SceneRegistry scenes_;
  std::unique_ptr<Engine> engine_;  // last: torn down before the services it uses
};

}  // namespace sv::test
