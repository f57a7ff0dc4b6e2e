/*
 * Both setters store one flag and let Update combine them: minimising and then losing focus
 * returns true, then nullopt, and only undoing both returns false.
 */
#include "app/app_lifecycle.h"

namespace sv {

std::optional<bool> AppLifecycle::SetMinimised(bool minimised) {
  if (!shown_) return std::nullopt;
  minimised_ = minimised;
  return Update();
}

std::optional<bool> AppLifecycle::SetFocused(bool focused) {
  if (!shown_) return std::nullopt;
  focused_ = focused;
  return Update();
}

std::optional<bool> AppLifecycle::Update() {
  const bool paused = minimised_ || !focused_;
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return paused_;
}

}  // namespace sv
