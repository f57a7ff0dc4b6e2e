/*
 * Scales relative to the current size, so held_ lets one press shrink it once and one release undo
 * that; Released runs even without a press.
 */
#include "platform/sinking_button.h"

#include "platform/game_object.h"

namespace sv {

namespace {
constexpr float kPressedScale = 0.94f;
}  // namespace

void SinkingButton::OnPointerPress() {
  if (held_) return;
  held_ = true;
  gameObject().transform.localScale = gameObject().transform.localScale * kPressedScale;
}

void SinkingButton::OnPointerRelease() {
  if (held_) gameObject().transform.localScale = gameObject().transform.localScale * (1 / kPressedScale);
  held_ = false;
  Released();
}

}  // namespace sv
