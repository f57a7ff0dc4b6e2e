#pragma once
// A 128-bit fingerprint of bytes: two independent 64-bit hashes, so different contents practically
// never share one. Names files by what they were made from; not a cryptographic hash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sv {

struct Fingerprint {
  uint64_t high = 0, low = 0;
  // 32 lower-case hex digits.
  std::string Hex() const;
  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

class FingerprintBuilder {
 public:
  // Each piece is added with its length, so ("ab", "c") and ("a", "bc") differ.
  FingerprintBuilder& Add(std::string_view bytes);
  FingerprintBuilder& Add(uint64_t value);
  Fingerprint Done() const;

 private:
  void Mix(uint64_t word);
  uint64_t high_ = 0x6a09e667f3bcc908ULL, low_ = 0xbb67ae8584caa73bULL;
};

// The 64-bit hash of a block of memory (the pixels' check sum of a cache file).
uint64_t HashBytes(const void* data, size_t size);

}  // namespace sv
