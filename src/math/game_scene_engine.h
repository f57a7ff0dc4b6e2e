#pragma once
// An engine of the math tools' own that plays the game's scenes headless: the game's component
// types and scene list, its art catalogue and data folder, a seed of its own. The bonus games'
// figures come from the real scenes run in it, not from a model of them.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"

namespace sv {

class GameSceneEngine {
 public:
  GameSceneEngine(const std::filesystem::path& dataDir, uint64_t seed);
  GameSceneEngine(const GameSceneEngine&) = delete;
  GameSceneEngine& operator=(const GameSceneEngine&) = delete;

  Engine& engine() { return *engine_; }
  // Loads a scene by name and runs its first frame; false when the scene is unknown.
  bool Start(const std::string& scene);
  void Frames(int n);

 private:
  ComponentTypes types_;
  SceneRegistry scenes_;
  Gui gui_;
  std::unique_ptr<Engine> engine_;  // last: torn down first
};

}  // namespace sv
