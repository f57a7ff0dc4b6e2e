#pragma once
// The Monte Carlo simulator: plays a machine's spins on several threads and sums up what they paid.
// The spins are cut into fixed blocks, block b played with its own random source seeded from
// (seed, b) by whichever thread takes it, and the blocks' sums are merged in block order, so a
// seed gives one result whatever the thread count.
#include <array>
#include <cstdint>
#include <functional>

#include "math/sim_machine.h"

namespace sv {

struct SimTally {
  uint64_t spins = 0;
  uint64_t hits = 0;
  uint64_t bonusTriggers = 0;
  double win = 0, winSquared = 0;              // line wins
  double total = 0, totalSquared = 0;          // line wins plus bonus wins
  double bonusWin = 0;
  double maxWin = 0;                           // largest line win of one spin
  double maxTotal = 0;                         // largest spin including its bonus
  // Cascading machines: spins by paying drops (the last bucket: that many or more), the line wins
  // paid after the first drop, free spins played, spins a cap stopped.
  static constexpr int kDropBuckets = 12;
  std::array<uint64_t, kDropBuckets> payingDrops{};
  double cascadeWin = 0;
  uint64_t freeSpins = 0;
  uint64_t cut = 0;

  void Add(const SpinOutcome& o);
  void Merge(const SimTally& other);
};

inline constexpr uint64_t kSimBlockSpins = uint64_t{1} << 20;

struct SimOptions {
  uint64_t spins = 1'000'000;
  int threads = 1;
  uint64_t seed = 1;
  // Plays every spin through MachineSession::Spin and the game's own evaluation, even where the
  // machine has a faster simulation-only path (the two give the same figures).
  bool reference = false;
  // Called about once a second from the calling thread with the spins done so far, and once at
  // the end with every spin; may be empty.
  std::function<void(uint64_t done, double seconds)> progress;
};

struct SimReport {
  SimTally tally;
  double spinPrice = 0;
  double seconds = 0;
  // Derived figures. Returns are fractions of the stake.
  double rtp = 0, ciLow = 0, ciHigh = 0;                        // line wins, 95% interval
  double rtpWithBonus = 0, ciWithBonusLow = 0, ciWithBonusHigh = 0;
  double hitFrequency = 0, bonusFrequency = 0;
  double stdDev = 0;       // line wins per spin, coins
  double spinsPerSecond = 0;
  // Shares of the whole return (line wins plus bonus wins): paid after the first drop of a
  // paid spin, and paid by free spins; free spins per paid spin.
  double cascadeShare = 0, freeSpinShare = 0, freeSpinsPerSpin = 0;
};

// The random seed of block `block` in a run seeded with `seed`.
uint64_t BlockSeed(uint64_t seed, uint64_t block);

SimReport RunSimulation(const SimMachine& machine, const SimOptions& options);

}  // namespace sv
