/*
 * Runs the slot machine's named panel operation when the button is released, and counts the
 * releases that ran one.
 */
#include "slot/panel_button.h"

#include "platform/engine.h"
#include "slot/ridod_ezora.h"

namespace sv {

void SlotPanelButton::Released() {
  RidodEzora* machine = slot.get();
  if (!machine) {
    engine().log().Warn("Panel button " + gameObject().name() + ": no slot machine to run " + action);
    return;
  }
  if (machine->PanelAction(action)) ++presses;
  else engine().log().Warn("Panel button " + gameObject().name() + ": no panel operation " + action);
}

void SlotPanelButton::Inspect(FieldVisitor& v) {
  v.Field("action", action, kRequired);
  v.Field("slot", slot);
  InspectPictures(v);
  v.Field("presses", presses, kState);
}

void RegisterPanelButton(ComponentTypes& types) {
  types.Add<SlotPanelButton>([](SlotPanelButton& button, const DataReader& d, SceneLinks&) {
    // An action that is given but empty is reported here; a missing one is left to kRequired in
    // Inspect.
    if (button.action.empty() && d.Has("action")) d.Error("action", "a panel button needs the operation it runs");
  });
}

}  // namespace sv
