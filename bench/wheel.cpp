// The fortune wheel: one frame of the scene "demo" while the wheel turns (the kinematic wheel
// moved, the trigger areas and pegs of the slices near the pointer against its sensor, ticks and
// the GUI pass).
#include <benchmark/benchmark.h>

#include "headless_scene.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/ui_manager.h"

namespace sv {
namespace {

void BM_WheelFrameWhileTurning(benchmark::State& state) {
  HeadlessScene scene("demo");
  SpinWheel& wheel = *SpinWheel::Instance(scene.engine());
  UIManager& manager = *UIManager::Instance(scene.engine());
  for (auto _ : state) {
    if (!wheel.spinning) {
      state.PauseTiming();
      scene.Trim();
      manager.SetCoins(1'000'000);
      manager.spinBtnPaid->interactable = true;
      manager.OnClickPaidSpin();
      state.ResumeTiming();
    }
    scene.Step();
  }
}
BENCHMARK(BM_WheelFrameWhileTurning);

}  // namespace
}  // namespace sv
