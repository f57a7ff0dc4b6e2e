#pragma once
// Counters that grow by play stop at the int limit instead of overflowing.
#include <cstdint>
#include <limits>

namespace sv {

inline int32_t SaturatingAdd(int32_t value, int32_t amount) {
  int32_t sum = 0;
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace sv
