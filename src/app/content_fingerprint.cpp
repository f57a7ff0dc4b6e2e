/*
 * Hashes bytes as 64-bit words: the builder mixes each word into two states and Done scrambles
 * them, while HashBytes keeps a single state. Words are copied as they lie in memory, so results
 * depend on the machine's byte order.
 */
#include "app/content_fingerprint.h"

#include <cstring>

namespace sv {
namespace {

// `bits` must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
uint64_t RotateLeft(uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

// Spreads every input bit over the whole word (the finaliser of a well-known 64-bit mixer).
uint64_t Avalanche(uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return v;
}

// Calls `word` with the bytes as 64-bit words, the last one padded with zeros.
template <typename F>
void ForEachWord(const unsigned char* p, size_t size, F&& word) {
  for (; size >= 8; p += 8, size -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    word(w);
  }
  if (size > 0) {
    uint64_t w = 0;
    std::memcpy(&w, p, size);
    word(w);
  }
}

}  // namespace

std::string Fingerprint::Hex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(32, '0');
  for (int i = 0; i < 16; ++i) {
    // Fills each half from its right end, lowest four bits first, so leading zeros are kept.
    out[15 - i] = kDigits[(high >> (4 * i)) & 15];
    out[31 - i] = kDigits[(low >> (4 * i)) & 15];
  }
  return out;
}

void FingerprintBuilder::Mix(uint64_t word) {
  high_ = RotateLeft(high_ ^ (word * 0x9e3779b97f4a7c15ULL), 31) * 0x87c37b91114253d5ULL;
  // Takes in the high_ just updated, so swapping these two lines would change every fingerprint.
  low_ = RotateLeft(low_ ^ (word * 0xc2b2ae3d27d4eb4fULL), 27) * 0x4cf5ad432745937fULL + high_;
}

FingerprintBuilder& FingerprintBuilder::Add(std::string_view bytes) {
  // The length also separates inputs that zero padding makes alike, such as the bytes 1 and 1, 0.
  Mix(bytes.size());
  ForEachWord(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), [this](uint64_t w) { Mix(w); });
  return *this;
}

FingerprintBuilder& FingerprintBuilder::Add(uint64_t value) {
  Mix(value);
  return *this;
}

Fingerprint FingerprintBuilder::Done() const {
  return {Avalanche(high_ ^ RotateLeft(low_, 17)), Avalanche(low_ + high_)};
}

uint64_t HashBytes(const void* data, size_t size) {
  uint64_t h = 0x243f6a8885a308d3ULL ^ size;
  ForEachWord(static_cast<const unsigned char*>(data), size,
              [&h](uint64_t w) { h = RotateLeft(h ^ (w * 0x9e3779b97f4a7c15ULL), 29) * 0xbf58476d1ce4e5b9ULL; });
  return Avalanche(h);
}

}  // namespace sv
