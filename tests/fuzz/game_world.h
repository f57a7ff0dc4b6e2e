#pragma once
// The game's scenes and components in an engine of the fuzz program's own, on a data folder that is
// the game's except for the scene and machine files, which a program may overwrite. The extra scene
// "Fuzz" is read from scenes/fuzz.json of that folder, the way every scene is read.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/scene_list.h"
#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/sprite_catalog_loader.h"

namespace sv::fuzz {

// The data folder: links to the game's own folders, copies of its scenes and machines. Never
// destroyed, so that the clean-up at exit can still name it.
inline const std::filesystem::path& DataOverlay() {
  static const std::filesystem::path* const dir = [] {
    namespace fs = std::filesystem;
    const fs::path data = STARVAULT_DATA_DIR;
    auto* d = new fs::path(fs::temp_directory_path() / ("starvault-fuzz-data-" + std::to_string(::getpid())));
    fs::remove_all(*d);
    fs::create_directories(*d);
    for (const auto& entry : fs::directory_iterator(data)) {
      const fs::path name = entry.path().filename();
      if (name == "machines" || name == "scenes") fs::copy(entry.path(), *d / name, fs::copy_options::recursive);
      else fs::create_directory_symlink(entry.path(), *d / name);
    }
    std::atexit([] { std::filesystem::remove_all(DataOverlay()); });
    return d;
  }();
  return *dir;
}

// Replaces the file `relative` of the data folder with `text`.
inline void WriteDataFile(const std::string& relative, const std::string& text) {
  std::ofstream out(DataOverlay() / relative, std::ios::binary | std::ios::trunc);
  out << text;
}

// Puts the game's own copy of `relative` back.
inline void RestoreDataFile(const std::string& relative) {
  std::filesystem::copy_file(std::filesystem::path(STARVAULT_DATA_DIR) / relative, DataOverlay() / relative,
                             std::filesystem::copy_options::overwrite_existing);
}

class GameWorld {
 public:
  GameWorld() {
    const std::filesystem::path& dataDir = DataOverlay();
    log_.SetEcho(std::getenv("FUZZ_GAME_LOG") != nullptr);  // the game's log, when looking into an input
    RegisterGameComponents(types_);
    RegisterGameScenes(scenes_, types_);
    scenes_.Add({"Fuzz", "fuzz.json", [this](Engine& e, const nlohmann::json& data) {
                   DataReader scene(data, "data/scenes/fuzz.json", "", &EngineDataErrors(e));
                   BuildSceneObjects(e, scene, types_);
                   scene.Raw("settings");
                   scene.ReportUnknownKeys();
                 }});
    EngineServices services;
    services.scenes = &scenes_;
    services.reachability = &reachable_;
    services.log = &log_;
    EngineConfig config;
    config.dataDir = dataDir;
    engine_ = std::make_unique<Engine>(config, services);
    AddGameProfileParts(*engine_);
    LoadSpriteCatalog(dataDir / "art" / "sprites.json", engine_->sprites(), &EngineDataErrors(*engine_));
    // The sounds by name and length, as the app registers them (their waves are not needed here).
    const nlohmann::json sounds = ReadJsonFile((dataDir / "sounds.json").string(), &EngineDataErrors(*engine_));
    for (auto it = sounds.begin(); it != sounds.end(); ++it)
      if (it->is_object()) engine_->sounds().Add(it.key(), it->value("duration", 0.0f));
  }

  void Frames(int count) {
    for (int i = 0; i < count && !engine_->quitRequested(); ++i) engine_->Step();
  }
  // Presses the object called `name` through the main camera, as a player's tap would.
  void Press(const std::string& name) {
    GameObject* object = engine_->Find(name);
    Camera* camera = engine_->MainCamera();
    if (!object || !camera) return;
    Vec3 target = object->position();
    if (auto* collider = object->GetComponent<Collider3D>()) target = object->TransformPoint(collider->center);
    const Vec3 screen = camera->WorldToScreenPoint(target);
    engine_->input().QueuePointerDown({screen.x, screen.y});
    Frames(1);
    engine_->input().QueuePointerUp({screen.x, screen.y});
    Frames(1);
  }
  Engine& engine() { return *engine_; }

 private:
  Log log_;
  ComponentTypes types_;
  SceneRegistry scenes_;
  FixedReachability reachable_{false};
  std::unique_ptr<Engine> engine_;  // last: torn down first
};

}  // namespace sv::fuzz
