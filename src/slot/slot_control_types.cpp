/*
 * Puts three component types into the given registry, so scene data can name them.
 */
#include "slot/slot_control_types.h"

#include "slot/button_click.h"
#include "slot/paytable.h"
#include "slot/paytable_toggle.h"

namespace sv {

void RegisterSlotControlComponents(ComponentTypes& types) {
  types.Add<Paytable>();
  types.Add<PaytableToggle>();
  types.Add<ButtonClick>();
}

}  // namespace sv
