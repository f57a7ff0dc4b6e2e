#pragma once
// The slot scene "Reelhaven" in the headless game of the scene tests (support/app_world.h).
// Helpers force faces, spin and press buttons through the real pointer path.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/data_reader.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "profile/user_data.h"
#include "slot/forced_face.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_types.h"
#include "support/app_world.h"

namespace sv::test {

class SlotWorld : public AppWorld {
 public:
  explicit SlotWorld(uint64_t seed = 1) : AppWorld(seed) {}

  // Loads the scene (creation runs); the first frame has not run yet.
  RidodEzora& Load() {
    engine().LoadSceneNow("Reelhaven");
    return slot();
  }
  // Loads the scene and runs its first frame (first activations).
  RidodEzora& Start() {
    Load();
    Frames(1);
    return slot();
  }

  RidodEzora& slot() { return *engine().Find("SlotCamera")->GetComponent<RidodEzora>(); }
  UserData& profile() { return *FindProfile(engine()); }
  const DataErrors& dataErrors() { return EngineDataErrors(engine()); }

  void ForceFace(std::array<int32_t, 9> cells, std::array<float, 3> blanks = {0, 0, 0}) {
    ForcedFace& face = engine().process().Get<ForcedFace>();
    face.pending = true;
    face.cells = cells;
    face.hasBlanks = true;
    face.blanks = blanks;
  }

  // A pointer press over the named object through the slot camera, released a frame later.
  void Press(const std::string& name) {
    ASSERT_NE(Object(name), nullptr) << name;
    const Vec2 screen = ScreenPointOf(name, *engine().Find("SlotCamera")->GetComponent<Camera>());
    engine().input().QueuePointerDown(screen);
    engine().input().QueuePointerUp(screen);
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
};

}  // namespace sv::test
