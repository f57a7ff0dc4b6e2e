/*
 * Keeps frame durations in a ring of kFrames slots, where a new one overwrites the oldest once
 * full, and summarises those held.
 */
#include "app/frame_times.h"

#include <algorithm>

namespace sv {

void FrameTimes::Add(float seconds) {
  times_[next_] = seconds;
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

FrameTimes::Summary FrameTimes::Summarise() const {
  Summary s;
  s.frames = count_;
  if (count_ == 0) return s;
  s.min = s.max = times_[0];
  float total = 0;
  // Before the ring wraps, the filled slots are the first count_ ones.
  for (size_t i = 0; i < count_; ++i) {
    s.min = std::min(s.min, times_[i]);
    s.max = std::max(s.max, times_[i]);
    total += times_[i];
  }
  s.mean = total / static_cast<float>(count_);
  return s;
}

}  // namespace sv
