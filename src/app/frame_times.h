#pragma once
// The durations of the last frames, for the developer overlay: shortest, mean and longest.
#include <array>
#include <cstddef>

namespace sv {

class FrameTimes {
 public:
  static constexpr size_t kFrames = 120;

  struct Summary {
    float min = 0, mean = 0, max = 0;  // seconds
    size_t frames = 0;
  };

  void Add(float seconds);
  Summary Summarise() const;

 private:
  std::array<float, kFrames> times_{};
  size_t next_ = 0, count_ = 0;
};

}  // namespace sv
