// Cascading-slot math benchmarks: one grid evaluation of twenty lines, and the simulator's paid
// spins per second (cascades and free spins included) on one thread and on every core.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <thread>

#include "cascade/cascade_spin.h"
#include "math/cascade_sim.h"
#include "math/machine_loader.h"
#include "math/simulator.h"
#include "platform/random.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

CascadeSetting Shipped() {
  CascadeSetting setting;
  std::string error;
  PlaySettings settings;
  settings.betIndex = -1;
  if (!LoadCascadeSetting("dropverer", DefaultDataDir(), settings, setting, error)) throw std::runtime_error(error);
  return setting;
}

// One evaluation of a random grid on all twenty lines.
void BM_EvaluateGrid(benchmark::State& state) {
  const CascadeSetting s = Shipped();
  Random random(1);
  std::vector<GridFace> faces(1024);
  for (GridFace& face : faces)
    for (int32_t& id : face) id = DrawAnySymbol(random, s.rules.symbols.frequencies);
  GridInput input;
  input.lines = s.rules.lines;
  input.lineCount = s.lines;
  GridResult result;
  size_t i = 0;
  for (auto _ : state) {
    input.faceIcons = faces[i++ & 1023];
    EvaluateGrid(s.rules.symbols, input, result);
    benchmark::DoNotOptimize(result.payTotal);
  }
}
BENCHMARK(BM_EvaluateGrid);

// Paid spins with their cascades and free spins on state.range(0) threads; items are spins.
void BM_SimulatedCascadeSpins(benchmark::State& state) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  SimOptions options;
  options.threads = static_cast<int>(state.range(0));
  options.spins = 1'000'000 * static_cast<uint64_t>(options.threads);
  for (auto _ : state) {
    options.seed += 1;
    benchmark::DoNotOptimize(RunSimulation(machine, options).tally.total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(options.spins));
}
BENCHMARK(BM_SimulatedCascadeSpins)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedCascadeSpins)
    ->Arg(static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
