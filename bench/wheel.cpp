// The fortune wheel: one frame of the scene "demo" while the wheel turns (the kinematic wheel
// moved, sixteen trigger wedges and 48 pegs against the pointer's sensor, ticks and the GUI pass).
#include <benchmark/benchmark.h>

#include "headless_scene.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/ui_manager.h"

namespace sv {
namespace {

class WheelScene : public HeadlessScene {
 public:
  WheelScene() : HeadlessScene("demo") {}
  SpinWheel& wheel() { return *SpinWheel::Instance(engine()); }
  UIManager& manager() { return *UIManager::Instance(engine()); }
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
