/*
 * Reports the start and end of a contact to the wheel along with the peg's renderer; without a
 * wheel or a renderer the contact is dropped.
 */
#include "minigames/wheel/point_collider.h"

#include "minigames/wheel/spin_wheel.h"
#include "platform/game_object.h"

namespace sv {

void PointCollider::OnCreate() {
  if (!pointSprite) pointSprite = gameObject().GetRef<SpriteRenderer>();
}

void PointCollider::Touch(bool begins) {
  SpinWheel* wheel = SpinWheel::Instance(engine());
  if (!wheel || !pointSprite) return;
  if (begins) wheel->HitStart(*pointSprite);
  else wheel->HitEnd(*pointSprite);
}

void PointCollider::Inspect(FieldVisitor& v) { v.Field("pointSprite", pointSprite); }

}  // namespace sv
