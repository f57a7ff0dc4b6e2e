/*
 * Turns weights into cumulative integer bounds over 2^44 positions, then labels each bucket with
 * its outcome or as cut. A draw in an uncut bucket needs only that label, while Resolve searches
 * the bounds for the others. DrawnProbabilities walks the same two tables, so it reports the
 * distribution after rounding.
 */
#include "math/bucket_sampler.h"

#include <algorithm>
#include <cmath>

#include "platform/check.h"

namespace sv {

BucketSampler::BucketSampler(std::span<const double> probabilities) {
  SV_CHECK(!probabilities.empty() && probabilities.size() < kCut, "a sampler needs 1 to 255 outcomes");
  double total = 0;
  for (double p : probabilities) total += p;
  constexpr double kUnits = static_cast<double>(uint64_t{1} << (kBits + kFineBits));
  double cumulative = 0;
  for (double p : probabilities) {
    cumulative += p / total;
    bounds_.push_back(static_cast<uint64_t>(std::llround(cumulative * kUnits)));
  }
  // Rounding in the running sum could leave the last bound short of 2^44, and the searches, which
  // have no end check, would then run off the vector.
  bounds_.back() = uint64_t{1} << (kBits + kFineBits);
  // A bucket belongs to one outcome when its first and last fine positions both do.
  size_t outcome = 0;
  for (uint32_t b = 0; b < kBuckets; ++b) {
    const uint64_t first = uint64_t{b} << kFineBits, last = first + ((uint64_t{1} << kFineBits) - 1);
    while (bounds_[outcome] <= first) ++outcome;
    // With weights 1 and 2 the first bound falls at bucket 1365.33, so bucket 1364 gets outcome 0,
    // 1365 is cut and 1366 gets outcome 1.
    buckets_[b] = last < bounds_[outcome] ? static_cast<uint8_t>(outcome) : kCut;
  }
}

int BucketSampler::Resolve(uint32_t bucket, Random& random) const {
  const uint64_t fine = (uint64_t{bucket} << kFineBits) | (random.Next() >> (64 - kFineBits));
  int outcome = 0;
  while (bounds_[static_cast<size_t>(outcome)] <= fine) ++outcome;
  return outcome;
}

std::vector<double> BucketSampler::DrawnProbabilities() const {
  std::vector<double> p(bounds_.size(), 0.0);
  const double bucketShare = std::ldexp(1.0, -kBits);
  for (uint32_t b = 0; b < kBuckets; ++b) {
    if (buckets_[b] != kCut) {
      p[buckets_[b]] += bucketShare;
      continue;
    }
    // A cut bucket: each outcome gets the fine positions of the bucket inside its share.
    const uint64_t first = uint64_t{b} << kFineBits, end = first + (uint64_t{1} << kFineBits);
    uint64_t start = 0;
    for (size_t i = 0; i < bounds_.size(); ++i) {
      const uint64_t lo = std::max(start, first), hi = std::min(bounds_[i], end);
      if (hi > lo) p[i] += std::ldexp(static_cast<double>(hi - lo), -(kBits + kFineBits));
      start = bounds_[i];
    }
  }
  return p;
}

}  // namespace sv
