// The cascading slot's scene: one frame while the fifteen new symbols of a drop fall as 2D
// bodies onto the trap doors and onto each other (the physics step, landing detection and the
// frame's logic), as game logic alone and drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "cascade/drop_verer.h"
#include "cascade/forced_grid.h"
#include "headless_scene.h"
#include "offscreen_frame.h"
#include "profile/user_data.h"

namespace sv {
namespace {

// A grid that pays nothing and shows no scatter, so that every spin is one drop.
constexpr GridFace kQuietGrid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 0, 4, 5, 3};
// Frames a spin may take to open its doors and spawn its symbols.
constexpr int kMaxFramesToDrop = 600;

class DropScene : public HeadlessScene {
 public:
  DropScene() : HeadlessScene("DropVerer") {}
  DropVerer& machine() { return *engine().Find("DropVerer")->GetComponent<DropVerer>(); }
  // Finishes what runs, then starts a quiet spin and steps until its symbols fall; false when
  // the machine would not spin.
  bool StartDrop() {
    DropVerer& m = machine();
    while (m.dropping || m.spinning || m.generatingSymbols) Step();
    Trim();
    FindProfile(engine())->coins = 1'000'000;
    ForcedGrid& forced = engine().process().Get<ForcedGrid>();
    forced.pending = true;
    forced.cells = kQuietGrid;
    m.StartSequence(m.Spin(1));
    for (int frames = 0; !m.spinning && frames < kMaxFramesToDrop; ++frames) Step();
    return m.spinning;
  }
};

// Steps frames while a drop's symbols fall, drawing each with the software renderer when `draw`
// is set; a new quiet drop starts (untimed) whenever the last one has settled.
void TimeFramesWhileSymbolsFall(benchmark::State& state, bool draw) {
  DropScene scene;
  DropVerer& m = scene.machine();
  std::unique_ptr<OffscreenFrame> drawn = draw ? std::make_unique<OffscreenFrame>(scene) : nullptr;
  if (drawn && !drawn->ok()) {
    state.SkipWithError("no offscreen video");
    return;
  }
  for (auto _ : state) {
    if (!m.spinning) {
      state.PauseTiming();
      const bool started = scene.StartDrop();
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("the machine refused to spin");
        break;
      }
    }
    scene.Step();
    if (drawn) drawn->Draw(scene);
  }
  state.counters["bodies"] = static_cast<double>(m.currentSymbolBundle ? m.currentSymbolBundle->children().size() : 0);
}

void BM_DropFrameWhileSymbolsFall(benchmark::State& state) { TimeFramesWhileSymbolsFall(state, false); }
BENCHMARK(BM_DropFrameWhileSymbolsFall);

// The same frames drawn by the software renderer: the falling symbols' blur included.
void BM_DropFrameWhileSymbolsFallDrawn(benchmark::State& state) { TimeFramesWhileSymbolsFall(state, true); }
BENCHMARK(BM_DropFrameWhileSymbolsFallDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
