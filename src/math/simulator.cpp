/*
 * Plays a run of spins in blocks on worker threads and turns the sums into rates and intervals.
 * RunSimulation makes one tally per block and starts the workers, which draw block numbers from a
 * shared counter until it passes the end. Each tally is written by a single worker, so no lock is
 * needed, and joining the workers makes them all readable for the merge. Derive then works from
 * the merged sums, the spin price and the elapsed time.
 */
#include "math/simulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace sv {
namespace {

constexpr double kZ95 = 1.959963984540054;

// Every step can be undone, so different inputs give different results; the arithmetic wraps
// modulo 2^64.
uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Takes blocks until none is left; each block's sums land in its own slot.
void PlayBlocks(const SimMachine& machine, const SimOptions& options, std::vector<SimTally>& blocks,
                std::atomic<uint64_t>& nextBlock, std::atomic<uint64_t>& done) {
  const std::unique_ptr<MachineSession> session = machine.NewSession();
  for (uint64_t b = nextBlock.fetch_add(1); b < blocks.size(); b = nextBlock.fetch_add(1)) {
    Random random(BlockSeed(options.seed, b));
    // The last block takes what is left: of 2,500,000 spins, blocks 0 and 1 play 1,048,576 each
    // and block 2 plays 402,848.
    const uint64_t spins = std::min(kSimBlockSpins, options.spins - b * kSimBlockSpins);
    SimTally local;  // on this thread's stack, so the threads share no cache line while playing
    // The qualified call skips a machine's own PlayBlock and runs the base loop, which goes
    // through Spin.
    if (options.reference) session->MachineSession::PlayBlock(random, spins, local);
    else session->PlayBlock(random, spins, local);
    blocks[b] = local;
    done.fetch_add(spins, std::memory_order_relaxed);
  }
}

// Mean and 95% interval of a per-spin amount, as fractions of the spin price.
void Interval(double sum, double squares, uint64_t n, double price, double& mean, double& low,
              double& high) {
  if (n == 0 || price <= 0) return;
  const double m = sum / static_cast<double>(n);
  // Pays of 0, 0, 0 and 4 give m = 1 and variance (16 - 4) / 3 = 4. The max stops rounding from
  // passing a tiny negative to the square root.
  const double variance = n > 1 ? std::max(0.0, (squares - m * sum) / static_cast<double>(n - 1)) : 0;
  const double half = kZ95 * std::sqrt(variance / static_cast<double>(n));
  mean = m / price;
  low = (m - half) / price;
  high = (m + half) / price;
}

void Derive(SimReport& r) {
  const SimTally& t = r.tally;
  if (t.spins == 0) return;
  const double n = static_cast<double>(t.spins);
  Interval(t.win, t.winSquared, t.spins, r.spinPrice, r.rtp, r.ciLow, r.ciHigh);
  Interval(t.total, t.totalSquared, t.spins, r.spinPrice, r.rtpWithBonus, r.ciWithBonusLow,
           r.ciWithBonusHigh);
  r.hitFrequency = static_cast<double>(t.hits) / n;
  r.bonusFrequency = static_cast<double>(t.bonusTriggers) / n;
  const double mean = t.win / n;
  r.stdDev = t.spins > 1 ? std::sqrt(std::max(0.0, (t.winSquared - mean * t.win) / (n - 1))) : 0;
  r.spinsPerSecond = r.seconds > 0 ? n / r.seconds : 0;
  if (t.total > 0) {
    r.cascadeShare = t.cascadeWin / t.total;
    r.freeSpinShare = t.bonusWin / t.total;
  }
  r.freeSpinsPerSpin = static_cast<double>(t.freeSpins) / n;
}

}  // namespace

void SimTally::Add(const SpinOutcome& o) {
  ++spins;
  hits += o.hit ? 1 : 0;
  bonusTriggers += o.bonusTriggered ? 1 : 0;
  win += o.win;
  winSquared += o.win * o.win;
  const double spinTotal = o.win + o.bonusWin;
  total += spinTotal;
  // The spin's total is squared as one amount: a win of 2 with a bonus of 3 adds 25, not 4 + 9.
  totalSquared += spinTotal * spinTotal;
  bonusWin += o.bonusWin;
  maxWin = std::max(maxWin, o.win);
  maxTotal = std::max(maxTotal, spinTotal);
  // Counts past the last index share the final bucket, so 15 paying drops land in bucket 11.
  ++payingDrops[static_cast<size_t>(std::min(o.payingDrops, kDropBuckets - 1))];
  cascadeWin += o.cascadeWin;
  freeSpins += static_cast<uint64_t>(o.freeSpins);
  cut += o.cut ? 1 : 0;
}

void SimTally::Merge(const SimTally& o) {
  spins += o.spins;
  hits += o.hits;
  bonusTriggers += o.bonusTriggers;
  win += o.win;
  winSquared += o.winSquared;
  total += o.total;
  totalSquared += o.totalSquared;
  bonusWin += o.bonusWin;
  maxWin = std::max(maxWin, o.maxWin);
  maxTotal = std::max(maxTotal, o.maxTotal);
  for (int k = 0; k < kDropBuckets; ++k) payingDrops[k] += o.payingDrops[k];
  cascadeWin += o.cascadeWin;
  freeSpins += o.freeSpins;
  cut += o.cut;
}

void MachineSession::PlayBlock(Random& random, uint64_t spins, SimTally& tally) {
  for (uint64_t i = 0; i < spins; ++i) tally.Add(Spin(random));
}

uint64_t BlockSeed(uint64_t seed, uint64_t block) {
  // Both numbers are mixed before the xor; a plain seed ^ block would give seed 1, block 0 the
  // same value as seed 0, block 1.
  return SplitMix(SplitMix(seed) ^ SplitMix(block + 0x51a7));
}

SimReport RunSimulation(const SimMachine& machine, const SimOptions& options) {
  using Clock = std::chrono::steady_clock;
  const uint64_t blockCount = (options.spins + kSimBlockSpins - 1) / kSimBlockSpins;
  // More threads than blocks would find nothing to do. With zero spins one worker still starts and
  // ends at once.
  const int threads = static_cast<int>(std::clamp<uint64_t>(static_cast<uint64_t>(std::max(1, options.threads)), 1,
                                                            std::max<uint64_t>(blockCount, 1)));
  const auto start = Clock::now();
  std::vector<SimTally> blocks(blockCount);
  std::atomic<uint64_t> done{0}, nextBlock{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back(PlayBlocks, std::cref(machine), std::cref(options), std::ref(blocks), std::ref(nextBlock),
                         std::ref(done));
  const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  if (options.progress) {
    double lastReport = 0;
    while (done.load(std::memory_order_relaxed) < options.spins) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (seconds() - lastReport >= 1.0) {
        lastReport = seconds();
        options.progress(done.load(std::memory_order_relaxed), lastReport);
      }
    }
  }
  // The workers hold references to this function's locals, so they must finish before it returns.
  for (std::thread& w : workers) w.join();
  if (options.progress) options.progress(options.spins, seconds());
  SimReport report;
  // Floating-point sums depend on the order of addition, so merging by block index, not by
  // finishing time, keeps the result repeatable.
  for (const SimTally& t : blocks) report.tally.Merge(t);
  report.spinPrice = machine.SpinPrice();
  report.seconds = seconds();
  Derive(report);
  return report;
}

}  // namespace sv
