#pragma once
// The values of a stored key that the game can use; reads outside them give the key's fallback.
#include <cstdint>
#include <limits>

namespace sv {

// Both ends included.
struct IntRange {
  int32_t min = std::numeric_limits<int32_t>::min();
  int32_t max = std::numeric_limits<int32_t>::max();
};

// Finite values only, both ends included; `whole` asks for a whole number.
struct FloatRange {
  float min = std::numeric_limits<float>::lowest();
  float max = std::numeric_limits<float>::max();
  bool whole = false;
};

inline constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();

}  // namespace sv
