// Cascading-slot math benchmarks: one grid evaluation of twenty lines (the machine's and the
// simulator's), and the simulator's paid spins per second (cascades and free spins included) on
// one thread and on every core, beside the machine's own cascade as the reference.
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <ctime>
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

// Random grids of the shipped symbols, with the machine's twenty lines: more of them than a
// branch predictor learns, fewer than the caches hold.
struct RandomGrids {
  static constexpr size_t kFaces = size_t{1} << 12;
  CascadeSetting s = Shipped();
  std::vector<GridFace> faces = std::vector<GridFace>(kFaces);
  GridInput input;

  RandomGrids() {
    Random random(1);
    for (GridFace& face : faces)
      for (int32_t& id : face) id = DrawAnySymbol(random, s.rules.symbols.frequencies);
    input.lines = s.rules.lines;
    input.lineCount = s.lines;
  }
};

// One evaluation of a random grid on all twenty lines: with the line sets built for each grid
// (as the machine evaluates), and with them built once (as the simulator does).
void EvaluateRandomGrids(benchmark::State& state, bool linesBuiltOnce) {
  RandomGrids grids;
  GridInput& input = grids.input;
  const GridLineSets sets = MakeGridLineSets(input);
  GridResult result;
  size_t i = 0;
  for (auto _ : state) {
    input.faceIcons = grids.faces[i++ & (RandomGrids::kFaces - 1)];
    if (linesBuiltOnce)
      EvaluateGrid(grids.s.rules.symbols, input, sets, result);
    else
      EvaluateGrid(grids.s.rules.symbols, input, result);
    benchmark::DoNotOptimize(result.payTotal);
  }
}

void BM_EvaluateGrid(benchmark::State& state) { EvaluateRandomGrids(state, false); }
BENCHMARK(BM_EvaluateGrid);

void BM_EvaluateGridOnBuiltLines(benchmark::State& state) { EvaluateRandomGrids(state, true); }
BENCHMARK(BM_EvaluateGridOnBuiltLines);

// The simulator's evaluation of a random grid: its pay, scatters and winning cells, no records.
void BM_EvaluateGridWins(benchmark::State& state) {
  RandomGrids grids;
  GridInput& input = grids.input;
  const GridLineSets sets = MakeGridLineSets(input);
  const GridWinTables tables = MakeGridWinTables(grids.s.rules.symbols, input);
  GridWins wins;
  size_t i = 0;
  for (auto _ : state) {
    input.faceIcons = grids.faces[i++ & (RandomGrids::kFaces - 1)];
    EvaluateGridWins(grids.s.rules.symbols, input, sets, tables, wins);
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_EvaluateGridWins);

// The cores this process may run on (a taskset limits them).
int UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::max(1, CPU_COUNT(&set));
}

// Spins per second of CPU time of every thread of the process: the rate of one core even on a
// busy machine.
void CountPerCore(benchmark::State& state, std::clock_t cpuStart, double spins) {
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  state.counters["spinsPerCoreSecond"] = cpuSeconds > 0 ? spins / cpuSeconds : 0;
}

// Paid spins with their cascades and free spins on state.range(0) threads; items are spins, and
// spins per second per thread and per core second are reported too.
void BM_SimulatedCascadeSpins(benchmark::State& state) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  SimOptions options;
  options.threads = static_cast<int>(state.range(0));
  options.spins = 1'000'000 * static_cast<uint64_t>(options.threads);
  const std::clock_t cpuStart = std::clock();
  for (auto _ : state) {
    options.seed += 1;
    benchmark::DoNotOptimize(RunSimulation(machine, options).tally.total);
  }
  const double spins = static_cast<double>(state.iterations()) * static_cast<double>(options.spins);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(options.spins));
  state.counters["perThread"] = benchmark::Counter(spins / options.threads, benchmark::Counter::kIsRate);
  CountPerCore(state, cpuStart, spins);
}
BENCHMARK(BM_SimulatedCascadeSpins)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedCascadeSpins)->Arg(UsableCores())->UseRealTime()->Unit(benchmark::kMillisecond);

// The reference for the simulator: paid spins and their free spins played by the machine's own
// cascade (PlayCascadeSpin on the grid records, every draw the machine takes, a full evaluation
// with every line's record), one thread, symbols from the simulator's sampler.
void BM_ReferenceCascadeSpins(benchmark::State& state) {
  const CascadeSetting s = Shipped();
  const CascadeSimMachine machine("dropverer", s.rules, s.lines, s.betIndex);
  CascadeState cascade;
  cascade.input.lines = s.rules.lines;
  cascade.input.lineCount = s.lines;
  cascade.input.betPerLine = machine.betPerLine();
  cascade.input.fromRight = s.rules.fromRight;
  Random random(1);
  const auto draw = [&] { return machine.sampler().Draw(random.Next(), random); };
  constexpr int kSpins = 100'000;
  const std::clock_t cpuStart = std::clock();
  for (auto _ : state) {
    double total = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
      CascadeOutcome paid = PlayCascadeSpin(s.rules.symbols, cascade, draw, [](const CascadeState&) {}, kMaxSimDrops);
      total += paid.win;
      for (int32_t left = paid.freeSpins; left > 0; --left) {
        const CascadeOutcome free = PlayCascadeSpin(s.rules.symbols, cascade, draw, [](const CascadeState&) {}, kMaxSimDrops);
        total += free.win;
        left += free.freeSpins;
      }
    }
    benchmark::DoNotOptimize(total);
  }
  const double spins = static_cast<double>(state.iterations()) * kSpins;
  state.SetItemsProcessed(state.iterations() * kSpins);
  CountPerCore(state, cpuStart, spins);
}
BENCHMARK(BM_ReferenceCascadeSpins)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
