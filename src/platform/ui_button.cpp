/*
 * Turns pointer events into clicks and keeps the sprite renderer in step with the button's state.
 * OnCreate must run first, as it saves the picture and colour that later calls restore. A press
 * arms the button through held_, and only an armed release goes on to Click.
 */
#include "platform/ui_button.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

void UiButton::OnCreate() {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
    normalSprite_ = renderer->sprite;
    normalColor_ = renderer->color;
  }
}

void UiButton::OnFrame() {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
    renderer->color = interactable ? normalColor_ : disabledTint;
}

void UiButton::OnPointerPress() {
  if (!interactable) return;
  held_ = true;
  ShowPicture(pressedSprite);
  if (auto* click = gameObject().GetComponent<AudioSource>()) click->Play();
}

void UiButton::OnPointerRelease() {
  // Drops a release that had no accepted press. If interactable turned false while held, the
  // picture is still restored here and Click then refuses.
  if (!held_) return;
  held_ = false;
  ShowPicture(normalSprite_);
  Click();
}

void UiButton::Click() {
  if (!interactable) return;
  ++clicks;
  // A listener may add listeners or destroy the scene: run over a copy.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

void UiButton::ShowPicture(const Sprite& sprite) {
  if (!sprite.valid()) return;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void UiButton::Inspect(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("pressedSprite", pressedSprite);
  v.Field("disabledTint", disabledTint);
  v.Field("clicks", clicks, kState);
}

}  // namespace sv
