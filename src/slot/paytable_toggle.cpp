/*
 * Swaps in the pressed picture, if one is set, and toggles the Paytable found on SlotCamera; a
 * release puts back the picture saved at the press.
 */
#include "slot/paytable_toggle.h"

#include "platform/engine.h"
#include "platform/rendering.h"
#include "slot/paytable.h"

namespace sv {

void PaytableToggle::OnPointerPress() {
  auto* renderer = gameObject().GetComponent<SpriteRenderer>();
  if (renderer && buttonDown.valid()) {
    buttonUp_ = renderer->sprite;
    renderer->sprite = buttonDown;
  }
  if (GameObject* slot = engine().Find("SlotCamera"))
    if (auto* paytable = slot->GetComponent<Paytable>()) paytable->Toggle();
}

void PaytableToggle::OnPointerRelease() {
  auto* renderer = gameObject().GetComponent<SpriteRenderer>();
  if (renderer && buttonUp_.valid()) renderer->sprite = buttonUp_;
  // Emptied so that a release without a press changes no picture.
  buttonUp_ = {};
}

}  // namespace sv
