// Game math benchmarks: the face evaluation every spin runs, the simulator's spins per second on
// one thread and on every core, and the exact return computation.
#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>
#include <vector>

#include "math/exact_report.h"
#include "math/machine_loader.h"
#include "math/simulator.h"
#include "math/three_reel_sim.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

ThreeReelMath Shipped() {
  MachineLoad load = LoadThreeReelMath(MachineFile(DefaultDataDir(), "reelhaven"), "reelhaven");
  if (!load.math) throw std::runtime_error(load.error);
  return *load.math;
}

PlaySettings AllLines(const ThreeReelMath& math) {
  PlaySettings settings;
  ResolveSettings(math, settings);
  return settings;
}

// One face per iteration, from a pool of random faces so that the branch predictor cannot learn one.
void BM_EvaluateFace(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  const ThreeReelSimMachine machine(math, AllLines(math));
  Random random(1);
  std::vector<FaceInput> faces(4096);
  for (FaceInput& f : faces) {
    f.lineNumbers = math.lineNumbers;
    f.lineCount = static_cast<int>(math.lineNumbers.size());
    f.bonusIconID = math.bonusIconID;
    machine.DrawFace(random, f.faceIcons, f.blankReel);
  }
  FaceResult result;
  size_t i = 0;
  for (auto _ : state) {
    EvaluateFace(faces[i++ & 4095], result);
    benchmark::DoNotOptimize(result.totalWin);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateFace);

// The nine visible cells and three blank stops of a spin, as the simulator draws them.
void BM_DrawFace(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  const ThreeReelSimMachine machine(math, AllLines(math));
  Random random(2);
  std::array<int32_t, kFaceCellCount> face;
  std::array<float, kReelCount> blank;
  for (auto _ : state) {
    machine.DrawFace(random, face, blank);
    benchmark::DoNotOptimize(face);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawFace);

// The game's rejection loop for one strip position, for comparison.
void BM_DrawSymbolRejectionLoop(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  Random random(3);
  int reel = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawSymbol(random, math.frequencies, reel));
    reel = reel == 2 ? 0 : reel + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawSymbolRejectionLoop);

// Simulated spins (all lines) on state.range(0) threads, through the line table or, with
// state.range(1) = 1, every spin through the game's own evaluation (the reference); items per
// second are spins per second. Thread scaling: the rate at N threads over N x the rate at 1.
void BM_SimulatedSpins(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  const ThreeReelSimMachine machine(math, AllLines(math));
  SimOptions options;
  options.threads = static_cast<int>(state.range(0));
  options.reference = state.range(1) != 0;
  options.spins = 8 * kSimBlockSpins * static_cast<uint64_t>(options.threads);
  const std::clock_t cpuStart = std::clock();  // CPU time of every thread of the process
  for (auto _ : state) {
    options.seed += 1;
    benchmark::DoNotOptimize(RunSimulation(machine, options).tally.win);
  }
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double spins = static_cast<double>(state.iterations()) * static_cast<double>(options.spins);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(options.spins));
  // Spins per second of CPU time: the rate of one core even on a busy machine.
  state.counters["spinsPerCoreSecond"] = cpuSeconds > 0 ? spins / cpuSeconds : 0;
  state.SetLabel(options.reference ? "reference" : "line table");
}
BENCHMARK(BM_SimulatedSpins)
    ->ArgNames({"threads", "reference"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({8, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One face through the line table (cell codes drawn beforehand), beside BM_EvaluateFace.
void BM_LineTableFace(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  const ThreeReelSimMachine machine(math, AllLines(math));
  Random random(1);
  std::vector<std::array<uint32_t, kFaceCellCount>> faces(4096);
  for (auto& f : faces) machine.DrawCodes(random, f);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(machine.table()->Evaluate(faces[i++ & 4095]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineTableFace);

// Every exact figure at all lines: line distribution, hit and bonus probabilities, pick bonus.
void BM_ExactRtp(benchmark::State& state) {
  const ThreeReelMath math = Shipped();
  const PlaySettings settings = AllLines(math);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeExactReport(math, settings).rtp);
}
BENCHMARK(BM_ExactRtp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
