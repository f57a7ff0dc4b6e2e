#pragma once
// The game's one seeded random source (xoshiro256**, seeded through splitmix64).
// Nothing else in the game draws random numbers; the simulators make their own instances.
#include <cstdint>

namespace sv {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }

  void Seed(uint64_t seed) {
    for (auto& word : state_) {
      seed += 0x9e3779b97f4a7c15ULL;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  // Next raw 64 bits.
  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // Integer in [min, maxExclusive); returns min when the range is empty.
  int32_t Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift: unbiased enough for game use and branch-free.
    const uint64_t r = (Next() >> 32) * span >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(r));
  }

  // Float in [min, max], both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }

  // Float in [0, 1], both ends included.
  float Value() {
    // 24 random bits spread over 0..2^24 inclusive of both ends.
    const uint32_t bits = static_cast<uint32_t>(Next() >> 40);  // 0 .. 2^24-1
    return static_cast<float>(bits) / 16777215.0f;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t state_[4]{};
};

}  // namespace sv
