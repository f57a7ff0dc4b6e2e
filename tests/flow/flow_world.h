#pragma once
// The game headless (in-memory store, a temp player folder) for the start-up path and the lobby.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv::test {

class FlowWorld {
 public:
  FlowWorld() : app_(Options(userDir_.path)) {}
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
  struct TempDir {
    TempDir() {
      std::string pattern = (std::filesystem::temp_directory_path() / "starvault-flow-XXXXXX").string();
      if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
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
  TempDir userDir_;
  GameApp app_;
};

}  // namespace sv::test
