#pragma once
// Whether the game should be paused, from the window's state: minimised or without the focus
// pauses it, restored with the focus resumes it. Each change is reported once. Changes before the
// first frame is shown (a new window being hidden, shown and focused while it is set up) are
// ignored, so the start does not pause and resume, saving and reloading the store each time.
#include <optional>

namespace sv {

class AppLifecycle {
 public:
  // Each returns the new paused state when it changed, nullopt when it did not.
  std::optional<bool> SetMinimised(bool minimised);
  std::optional<bool> SetFocused(bool focused);
  // The first frame is on the screen: window changes count from now on.
  void FirstFrameShown() { shown_ = true; }
  bool paused() const { return paused_; }
  bool minimised() const { return minimised_; }

 private:
  std::optional<bool> Update();

  bool minimised_ = false, focused_ = true, paused_ = false, shown_ = false;
};

}  // namespace sv
