#pragma once
// Scene data of the controls around the slot machine:
//   {"type": "Paytable", "paytableBack": OBJECT}
//   {"type": "PaytableToggle", "buttonDown": SPRITE}       (buttonDown optional)
//   {"type": "ButtonClick", "SoundSource": OBJECT}
#include "platform/scene_builder.h"

namespace sv {

void RegisterSlotControlComponents(ComponentTypes& types);

}  // namespace sv
