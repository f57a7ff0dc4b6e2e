#pragma once
// One scene of the game in a headless run with an in-memory store, for the benchmarks.
#include <filesystem>
#include <functional>
#include <string>

#include "app/game_app.h"
#include "platform/rendering.h"

namespace sv {

class HeadlessScene {
 public:
  // `beforeLoad` sets up what the scene reads when it starts (a stake, a holder).
  explicit HeadlessScene(const std::string& scene, const std::function<void(Engine&)>& beforeLoad = {})
      : app_(Options()) {
    if (beforeLoad) beforeLoad(app_.engine());
    app_.engine().LoadSceneNow(scene);
    app_.Step();
  }
  Engine& engine() { return app_.engine(); }
  GameApp& app() { return app_; }
  void Step() { app_.Step(); }
  // Keeps the recording sink and the log from growing without bound.
  void Trim() {
    audio_.events.clear();
    app_.log().TakeRecent();
  }

 private:
  AppOptions Options() {
    AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.userDir = std::filesystem::temp_directory_path() / "starvault-bench-scene";
    options.memoryStore = true;
    options.echoLog = false;
    options.audio = &audio_;
    return options;
  }
  RecordingAudioSink audio_;
  GameApp app_;
};

}  // namespace sv
