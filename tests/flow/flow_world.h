#pragma once
// The game headless (in-memory store, a temp player folder) for the start-up path and the lobby:
// the scene tests' world (support/app_world.h) with a helper that loads a scene and runs a frame.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "support/app_world.h"

namespace sv::test {

class FlowWorld : public AppWorld {
 public:
  void Load(const std::string& scene) {
    engine().LoadSceneNow(scene);
    Frames(1);
  }
  template <typename T>
  T* Get(const std::string& object) {
    GameObject* o = engine().Find(object);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

}  // namespace sv::test
