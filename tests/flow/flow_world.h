#pragma once
// The game headless (in-memory store, a temp player folder) for the start-up path and the lobby.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "slot/slot_world.h"

namespace sv::test {

class FlowWorld {
 public:
  FlowWorld() : app_(Options(userDir_.path())) {}
  Engine& engine() { return app_.engine(); }
  GameApp& app() { return app_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_.Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void Load(const std::string& scene) {
    engine().LoadSceneNow(scene);
    app_.Step();
  }
  template <typename T>
  T* Get(const std::string& object) {
    GameObject* o = engine().Find(object);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  static AppOptions Options(const std::filesystem::path& userDir) {
    AppOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.echoLog = false;
    options.dataDir = STARVAULT_DATA_DIR;
    options.userDir = userDir;
    options.seed = 1;
    return options;
  }
  TempUserDir userDir_;  // the slot tests' temp player folder
  GameApp app_;
};

}  // namespace sv::test
