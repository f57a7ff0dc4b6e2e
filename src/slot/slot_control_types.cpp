#include "slot/slot_control_types.h"

#include "slot/button_click.h"
#include "slot/paytable.h"
#include "slot/paytable_toggle.h"
#include "slot/slot_links.h"

namespace sv {

void RegisterSlotControlComponents(ComponentTypes& types) {
  types.Add("Paytable", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& paytable = o.AddComponent<Paytable>();
    LinkObject(d, "paytableBack", links, paytable.paytableBack);
  });
  types.Add("PaytableToggle", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& toggle = o.AddComponent<PaytableToggle>();
    if (d.Has("buttonDown")) toggle.buttonDown = ReadSprite(d, "buttonDown", o.engine());
  });
  types.Add("ButtonClick", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& click = o.AddComponent<ButtonClick>();
    LinkObject(d, "SoundSource", links, click.SoundSource);
  });
}

}  // namespace sv
