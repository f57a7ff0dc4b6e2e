#pragma once
// The dice scene "demoDice" from its data file in the headless scene engine the math tools use
// (the game's scene list, art and sound catalogues, the recording GUI). Helpers tap through the real input path, run frames and
// find the thrown dice.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/game_scene_engine.h"
#include "minigames/dice/app_demo.h"
#include "minigames/dice/dice.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/die.h"
#include "platform/engine.h"
#include "platform/physics3d.h"

namespace sv::test {

class DiceWorld {
 public:
  explicit DiceWorld(uint64_t seed = 1) : scenes_(STARVAULT_DATA_DIR, seed), engine_(&scenes_.engine()) {}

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
  GameSceneEngine scenes_;
  Engine* engine_;
};

}  // namespace sv::test
