#pragma once
// Draws from a fixed discrete distribution with 12 random bits most of the time, for the
// simulator: a table of 4096 equal buckets names the outcome of every bucket that lies inside one
// outcome's share; the few buckets cut by a boundary are resolved with 32 more bits. The game
// itself keeps its rejection loop; this draws the same distribution up to 2^-44.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/random.h"

namespace sv {

class BucketSampler {
 public:
  static constexpr int kBits = 12;  // random bits a draw takes from its caller
  static constexpr uint32_t kBuckets = 1u << kBits;

  BucketSampler() = default;
  // `probabilities` by outcome (need not be normalised; zero entries are never drawn).
  explicit BucketSampler(std::span<const double> probabilities);

  // One outcome from the low kBits of `bits`; draws more from `random` only in a cut bucket.
  int Draw(uint64_t bits, Random& random) const {
    const uint32_t bucket = static_cast<uint32_t>(bits) & (kBuckets - 1);
    const uint8_t outcome = buckets_[bucket];
    return outcome != kCut ? outcome : Resolve(bucket, random);
  }

  // True when the low kBits of `bits` fall in a cut bucket (Draw then takes more from `random`).
  bool IsCut(uint64_t bits) const { return buckets_[static_cast<uint32_t>(bits) & (kBuckets - 1)] == kCut; }
  // The outcome of a bucket that lies inside one outcome's share; -1 for a cut bucket.
  int BucketOutcome(uint32_t bucket) const { return buckets_[bucket] == kCut ? -1 : buckets_[bucket]; }

  // The exact probability of each outcome as Draw produces it, for checking against the target.
  std::vector<double> DrawnProbabilities() const;

 private:
  static constexpr int kFineBits = 32;
  static constexpr uint8_t kCut = 0xFF;

  int Resolve(uint32_t bucket, Random& random) const;

  std::array<uint8_t, kBuckets> buckets_{};
  std::vector<uint64_t> bounds_;  // end of each outcome's share, in units of 2^-(kBits + kFineBits)
};

}  // namespace sv
