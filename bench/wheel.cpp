// The fortune wheel: one frame of the scene "demo" while the wheel turns (the kinematic wheel
// moved, sixteen trigger wedges and 48 pegs against the pointer's sensor, ticks and the GUI pass).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/ui_manager.h"
#include "platform/rendering.h"

namespace sv {
namespace {

class WheelScene {
 public:
  WheelScene() : app_(Options()) {
    app_.engine().LoadSceneNow("demo");
    app_.Step();
  }
  void Step() { app_.Step(); }
  SpinWheel& wheel() { return *SpinWheel::Instance(app_.engine()); }
  UIManager& manager() { return *UIManager::Instance(app_.engine()); }
  void Trim() {
    audio_.events.clear();
    app_.log().TakeRecent();
  }

 private:
  AppOptions Options() {
    AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.userDir = std::filesystem::temp_directory_path() / "starvault-bench-wheel";
    options.memoryStore = true;
    options.echoLog = false;
    options.audio = &audio_;
    return options;
  }
  RecordingAudioSink audio_;
  GameApp app_;
};

void BM_WheelFrameWhileTurning(benchmark::State& state) {
  WheelScene scene;
  for (auto _ : state) {
    if (!scene.wheel().spinning) {
      state.PauseTiming();
      scene.Trim();
      scene.manager().SetCoins(1'000'000);
      scene.manager().spinBtnPaid->interactable = true;
      scene.manager().OnClickPaidSpin();
      state.ResumeTiming();
    }
    scene.Step();
  }
}
BENCHMARK(BM_WheelFrameWhileTurning);

}  // namespace
}  // namespace sv
