#pragma once
// The fortune wheel's scene "demo" in the headless game of the scene tests (support/app_world.h).
// Helpers end turns, move the wall clock and press the scene's buttons.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/ui_manager.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "profile/bonus_holders.h"
#include "support/app_world.h"

namespace sv::test {

class WheelWorld : public AppWorld {
 public:
  explicit WheelWorld(uint64_t seed = 1) : AppWorld(seed) {}

  // Loads the scene and runs its first frame (first activations).
  void Start() {
    engine().LoadSceneNow("demo");
    Frames(1);
  }
  SpinWheel& wheel() { return *SpinWheel::Instance(engine()); }
  UIManager& manager() { return *UIManager::Instance(engine()); }
  const SpinWheelSetup& setup() { return SpinWheelSetup::Instance(engine()); }
  float holder() { return WheelScore::coins(engine()); }

  // Runs until the turn under way has ended; returns the frames it took.
  int FinishTurn() {
    return FramesUntil([this] { return !wheel().spinning; });
  }
  void MoveClock(double seconds) { app().manualClock()->Advance(seconds); }

  bool Interactable(const std::string& name) {
    GameObject* o = Object(name);
    return o && o->GetComponent<UiButton>() && o->GetComponent<UiButton>()->interactable;
  }
  // A pointer press and release over the object through the scene's camera, a frame apart.
  void Press(const std::string& name) {
    ASSERT_NE(Object(name), nullptr) << name;
    const Vec2 screen = ScreenPointOf(name, *engine().MainCamera());
    engine().input().QueuePointerDown(screen);
    Frames(1);
    engine().input().QueuePointerUp(screen);
    Frames(1);
  }
  // Voices started with `clip` (one-shots not counted).
  int PlayCount(const std::string& clip) const { return AppWorld::PlayCount(clip, {"play"}); }
};

}  // namespace sv::test
