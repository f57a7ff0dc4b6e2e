#pragma once
// The dice scene "demoDice" from its data file in an engine of the test's own, with the game's
// scene list, art and sound catalogues and the recording GUI. Helpers tap through the real input path, run frames and
// find the thrown dice.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound_synth.h"
#include "flow/scene_list.h"
#include "minigames/dice/app_demo.h"
#include "minigames/dice/dice.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/die.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/physics3d.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/sprite_catalog_loader.h"

namespace sv::test {

class DiceWorld {
 public:
  explicit DiceWorld(uint64_t seed = 1) {
    RegisterGameComponents(types_);
    RegisterGameScenes(scenes_, types_);
    EngineServices services;
    services.scenes = &scenes_;
    services.gui = &gui_;
    EngineConfig config;
    config.seed = seed;
    config.dataDir = STARVAULT_DATA_DIR;
    engine_ = std::make_unique<Engine>(config, services);
    engine_->log().SetEcho(false);
    DataErrors& errors = EngineDataErrors(*engine_);
    LoadSpriteCatalog(config.dataDir / "art" / "sprites.json", engine_->sprites(), &errors);
    for (const auto& [name, recipe] : LoadSoundRecipes((config.dataDir / "sounds.json").string(), &errors))
      engine_->sounds().Add(name, recipe.value("duration", 0.0f));
  }

  // Loads the dice scene and runs its first frame.
  AppDemo& Start() {
    EXPECT_TRUE(engine_->LoadSceneNow("demoDice"));
    engine_->Step();
    return demo();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  // Pointer down and up at a screen point, one frame each.
  void Tap(Vec2 screen) {
    engine_->input().QueuePointerDown(screen);
    engine_->Step();
    engine_->input().QueuePointerUp(screen);
    engine_->Step();
  }
  // Frames until the throw has ended (or `maxFrames` ran); the frames it took.
  int RunUntilRested(int maxFrames) {
    int frames = 0;
    while (DiceState(*engine_).rolling && frames < maxFrames) {
      engine_->Step();
      ++frames;
    }
    return frames;
  }
  // The thrown dice in the scene, in creation order.
  std::vector<Die*> Dice() const {
    std::vector<Die*> out;
    for (GameObject* o : engine_->Objects())
      if (!o->destroyed() && o->ActiveInHierarchy())
        if (auto* die = o->GetComponent<Die>()) out.push_back(die);
    return out;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : engine_->log().History())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }

  Engine& engine() { return *engine_; }
  AppDemo& demo() { return *engine_->Find("DiceGame")->GetComponent<AppDemo>(); }
  DiceRegistry& registry() { return DiceState(*engine_); }

 private:
  ComponentTypes types_;
  SceneRegistry scenes_;
  Gui gui_;
  std::unique_ptr<Engine> engine_;  // last: torn down first
};

}  // namespace sv::test
