#include "math/game_scene_engine.h"

#include "flow/scene_list.h"
#include "platform/sprite_catalog_loader.h"

namespace sv {

GameSceneEngine::GameSceneEngine(const std::filesystem::path& dataDir, uint64_t seed) {
  RegisterGameComponents(types_);
  RegisterGameScenes(scenes_, types_);
  EngineServices services;
  services.scenes = &scenes_;
  services.gui = &gui_;
  EngineConfig config;
  config.seed = seed;
  config.dataDir = dataDir;
  engine_ = std::make_unique<Engine>(config, services);
  engine_->log().SetEcho(false);
  LoadSpriteCatalog(dataDir / "art" / "sprites.json", engine_->sprites(), &EngineDataErrors(*engine_));
  // The sounds by name and length, as the game's catalogue has them (none is synthesised here):
  // scene data naming a sound must find it, or the scene is not opened.
  const nlohmann::json sounds = ReadJsonFile((dataDir / "sounds.json").string(), &EngineDataErrors(*engine_));
  for (auto it = sounds.begin(); it != sounds.end(); ++it)
    if (it->is_object()) engine_->sounds().Add(it.key(), it->value("duration", 0.0f));
}

bool GameSceneEngine::Start(const std::string& scene) {
  if (!engine_->LoadSceneNow(scene)) return false;
  engine_->Step();
  return true;
}

void GameSceneEngine::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step();
}

}  // namespace sv
