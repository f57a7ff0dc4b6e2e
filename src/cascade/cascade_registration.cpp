/*
 * Hands a GameRegistration the slot's component and QA registrars and the data file behind its
 * scene.
 */
#include "cascade/cascade_registration.h"

#include "cascade/cascade_qa.h"
#include "cascade/drop_verer_types.h"

namespace sv {

void RegisterCascade(GameRegistration& game) {
  game.Components(RegisterCascadeComponents);
  game.DataScene("DropVerer", "dropverer.json");
  game.Qa(RegisterCascadeQaCommands);
}

}  // namespace sv
