#include "slot/panel_button.h"

#include "platform/engine.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_links.h"

namespace sv {

void SlotPanelButton::OnCreate() {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) buttonUp = renderer->sprite;
}

void SlotPanelButton::OnPointerPress() { ShowPicture(buttonDown); }

void SlotPanelButton::OnPointerRelease() {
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
  if (!sprite.valid()) return;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void SlotPanelButton::Inspect(FieldVisitor& v) {
  v.Field("action", action);
  v.Field("presses", presses);
}

void RegisterPanelButton(ComponentTypes& types) {
  types.Add("SlotPanelButton", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& button = o.AddComponent<SlotPanelButton>();
    button.action = d.String("action");
    if (button.action.empty()) d.Error("action", "a panel button needs the operation it runs");
    button.buttonDown = ReadSprite(d, "buttonDown", links.engine());
    LinkComponent(d, "slot", links, button.slot);
  });
}

}  // namespace sv
