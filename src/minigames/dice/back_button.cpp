/*
 * Shows the pressed picture while the back button is held, then restores the one remembered at
 * creation and lets AppDemo::Back pay out and leave the scene.
 */
#include "minigames/dice/back_button.h"

#include "minigames/dice/app_demo.h"
#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

void DiceBackButton::OnCreate() {
  if (auto* picture = gameObject().GetComponent<SpriteRenderer>()) buttonUp = picture->sprite;
}

void DiceBackButton::OnPointerPress() { ShowPicture(buttonDown); }

void DiceBackButton::OnPointerRelease() {
  ShowPicture(buttonUp);
  if (AppDemo* demo = scene.get()) demo->Back();
}

void DiceBackButton::Inspect(FieldVisitor& v) {
  v.Field("scene", scene);
  v.Field("buttonDown", buttonDown);
  v.Field("buttonUp", buttonUp, kState);
}

void DiceBackButton::ShowPicture(const Sprite& sprite) {
  auto* picture = gameObject().GetComponent<SpriteRenderer>();
  // An invalid sprite changes nothing, so a button without a pressed picture keeps its current
  // one.
  if (picture && sprite.valid()) picture->sprite = sprite;
}

}  // namespace sv
