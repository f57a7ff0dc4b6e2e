/*
 * Swaps the sprite on the object's renderer at press and release, through one helper that does
 * nothing without a renderer.
 */
#include "platform/picture_button.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

// A deriving type that overrides this must call it, or buttonUp is not captured.
void PictureButton::OnCreate() {
  if (auto* picture = gameObject().GetComponent<SpriteRenderer>()) buttonUp = picture->sprite;
}

void PictureButton::OnPointerPress() { ShowPicture(buttonDown); }

// Restoring first lets a sprite set by Released() stay.
void PictureButton::OnPointerRelease() {
  ShowPicture(buttonUp);
  Released();
}

void PictureButton::InspectPictures(FieldVisitor& v) {
  v.Field("buttonDown", buttonDown);
  v.Field("buttonUp", buttonUp, kState);
}

void PictureButton::ShowPicture(const Sprite& sprite) {
  if (!sprite.valid()) return;
  if (auto* picture = gameObject().GetComponent<SpriteRenderer>()) picture->sprite = sprite;
}

}  // namespace sv
