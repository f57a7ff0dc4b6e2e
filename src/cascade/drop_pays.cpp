/*
 * Toggles the pays panel on release and takes it down in any frame where the machine is not at
 * rest; a missing machine counts as not resting.
 */
#include "cascade/drop_pays.h"

#include "cascade/drop_verer.h"
#include "platform/game_object.h"

namespace sv {

void DropPays::Released() {
  if (!panel) return;
  // Closing asks nothing of the machine, so only opening can be refused.
  if (panel->activeSelf()) panel->SetActive(false);
  else if (MachineRests()) panel->SetActive(true);
}

void DropPays::OnFrame() {
  if (panel && panel->activeSelf() && !MachineRests()) panel->SetActive(false);
}

bool DropPays::MachineRests() const {
  const DropVerer* m = machine.get();
  return m && !m->dropping && !m->spinning && !m->generatingSymbols && m->scattersLeft == 0;
}

void DropPays::Inspect(FieldVisitor& v) {
  InspectPictures(v);
  v.Field("machine", machine);
  v.Field("panel", panel);
}

}  // namespace sv
