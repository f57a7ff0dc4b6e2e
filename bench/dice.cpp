// The dice scene in play: one 3D physics step while two thrown dice tumble, and a whole throw from
// the tap to the moment both dice rest, reported in simulated frames per second of wall time.
#include <benchmark/benchmark.h>

#include "headless_scene.h"
#include "minigames/dice/dice_registry.h"
#include "platform/physics3d.h"

namespace sv {
namespace {

constexpr int kTumblingFrame = 40;  // both dice launched and in the air or bouncing
constexpr int kMaxThrowFrames = 600;

void Tap(HeadlessScene& scene) {
  Engine& e = scene.engine();
  e.input().QueuePointerDown({240, 400});
  scene.Step();
  e.input().QueuePointerUp({240, 400});
  scene.Step();
}

// A new throw on a fresh table, run until the dice tumble.
void ThrowAndTumble(HeadlessScene& scene) {
  scene.engine().LoadSceneNow("demoDice");
  scene.Step();
  Tap(scene);
  for (int i = 0; i < kTumblingFrame; ++i) scene.Step();
}

void BM_DicePhysicsStepTwoTumblingDice(benchmark::State& state) {
  HeadlessScene scene("demoDice");
  Engine& e = scene.engine();
  PhysicsWorld3D& world = e.Subsystem<PhysicsWorld3D>();
  ThrowAndTumble(scene);
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 30 == 0) {  // a new throw before the dice settle
      state.PauseTiming();
      ThrowAndTumble(scene);
      scene.Trim();
      state.ResumeTiming();
    }
    world.PhysicsStep(e.deltaTime());
  }
}
BENCHMARK(BM_DicePhysicsStepTwoTumblingDice)->Unit(benchmark::kMicrosecond);

void BM_DiceWholeThrow(benchmark::State& state) {
  HeadlessScene scene("demoDice");
  Engine& e = scene.engine();
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    e.LoadSceneNow("demoDice");
    scene.Step();
    scene.Trim();
    state.ResumeTiming();
    Tap(scene);
    int n = 2;
    while (DiceState(e).rolling && n < kMaxThrowFrames) {
      scene.Step();
      ++n;
    }
    if (DiceState(e).rolling) state.SkipWithError("the dice never came to rest");
    frames += n;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/throw"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DiceWholeThrow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
