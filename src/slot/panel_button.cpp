/*
 * Turns a release on a panel object into a PanelAction call by name, swapping pictures around it;
 * a missing machine or unknown name only logs a warning.
 */
#include "slot/panel_button.h"

#include "platform/engine.h"
#include "slot/ridod_ezora.h"

namespace sv {

void SlotPanelButton::OnCreate() {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) buttonUp = renderer->sprite;
}

void SlotPanelButton::OnPointerPress() { ShowPicture(buttonDown); }

void SlotPanelButton::OnPointerRelease() {
  // Restored before the early return, so a button without a machine doesn't stay drawn as pressed.
  ShowPicture(buttonUp);
  RidodEzora* machine = slot.get();
  if (!machine) {
    engine().log().Warn("Panel button " + gameObject().name() + ": no slot machine to run " + action);
    return;
  }
  if (machine->PanelAction(action)) ++presses;
  else engine().log().Warn("Panel button " + gameObject().name() + ": no panel operation " + action);
}

void SlotPanelButton::ShowPicture(const Sprite& sprite) {
  // With no valid pressed picture, the button keeps the one it shows.
  if (!sprite.valid()) return;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void SlotPanelButton::Inspect(FieldVisitor& v) {
  v.Field("action", action, kRequired);
  v.Field("slot", slot);
  v.Field("buttonDown", buttonDown);
  v.Field("buttonUp", buttonUp, kState);
  v.Field("presses", presses, kState);
}

void RegisterPanelButton(ComponentTypes& types) {
  types.Add<SlotPanelButton>([](SlotPanelButton& button, const DataReader& d, SceneLinks&) {
    // A missing action is left to kRequired in Inspect; this catches one present but empty.
    if (button.action.empty() && d.Has("action")) d.Error("action", "a panel button needs the operation it runs");
  });
}

}  // namespace sv
