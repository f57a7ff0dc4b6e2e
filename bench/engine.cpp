// The engine's frame step with 1,000 idle objects, and resuming 10,000 waiting sequences.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {
namespace {

class Idle final : public Component {
  // SV_COMPONENT names the class it stands in, so each component type here repeats its own name.
  SV_COMPONENT(Idle)
 public:
  // One increment is the whole callback, so the measured time is nearly all the engine's own work
  // per object.
  void OnFrame() override { ++frames; }
  int frames = 0;
};

void BM_FrameStepIdleScene(benchmark::State& state) {
  Engine engine{EngineConfig{}, EngineServices{}};
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& o = engine.CreateObject("Object " + std::to_string(i));
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<Idle>();
  }
  // One step before timing starts keeps the new objects' first frame out of the measurement.
  engine.Step();
  for (auto _ : state) engine.Step();
  // Items are object frames: 10 iterations with 1,000 objects count as 10,000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStepIdleScene)->Arg(1000);

class Host final : public Component {
  SV_COMPONENT(Host)
};

Task WaitForever(int* resumed) {
  for (;;) {
    // Each resume adds one and suspends again, so a sequence never finishes and the number waiting
    // stays constant. The counter must outlive every step of the engine.
    co_await NextFrame();
    ++*resumed;
  }
}

void BM_ResumeWaitingSequences(benchmark::State& state) {
  Engine engine{EngineConfig{}, EngineServices{}};
  Host& host = engine.CreateObject("Host").AddComponent<Host>();
  int resumed = 0;
  for (int i = 0; i < state.range(0); ++i) host.StartSequence(WaitForever(&resumed));
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeWaitingSequences)->Arg(10000);

}  // namespace
}  // namespace sv
