#pragma once
// The game's scenes and components in an engine of the fuzz program's own, on a data folder of its
// choosing, with the one extra scene "Fuzz" built from data the program hands over.
#include <filesystem>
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

class GameWorld {
 public:
  explicit GameWorld(const std::filesystem::path& dataDir) {
    log_.SetEcho(false);
    RegisterGameComponents(types_);
    RegisterGameScenes(scenes_, types_);
    scenes_.Add({"Fuzz", "", [this](Engine& e, const nlohmann::json&) {
                   DataReader scene(fuzzScene_, "data/scenes/fuzz.json", "", &EngineDataErrors(e));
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
  }

  // Loads the scene "Fuzz" built from `data`.
  void LoadFuzzScene(nlohmann::json data) {
    fuzzScene_ = std::move(data);
    engine_->LoadSceneNow("Fuzz");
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
  nlohmann::json fuzzScene_ = nlohmann::json::object();
  std::unique_ptr<Engine> engine_;  // last: torn down first
};

}  // namespace sv::fuzz
