/*
 * Passes a release of the button on to the linked AppDemo; without one, nothing happens.
 */
#include "minigames/dice/back_button.h"

#include "minigames/dice/app_demo.h"

namespace sv {

void DiceBackButton::Released() {
  if (AppDemo* demo = scene.get()) demo->Back();
}

void DiceBackButton::Inspect(FieldVisitor& v) {
  v.Field("scene", scene);
  InspectPictures(v);
}

}  // namespace sv
