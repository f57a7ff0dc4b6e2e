/*
 * Turns the object's 3D colliders into triggers, then destroys the object when a trigger contact
 * brings another object that has a CharacterController.
 */
#include "effects/pickup.h"

#include "platform/character_controller.h"
#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {

Task Pickup::OnFirstActivation() {
  for (Collider3D* collider : gameObject().GetComponents<Collider3D>()) collider->isTrigger = true;
  co_return;
}

void Pickup::OnTriggerBegin3D(const Contact& contact) {
  if (contact.other && contact.other->GetComponent<CharacterController>()) engine().Destroy(gameObject());
}

}  // namespace sv
