#pragma once
// Pickup: an object a character collects by touching it. Its 3D collider becomes a trigger when
// first active; a character's contact destroys the pickup, any other contact is ignored.
#include "platform/component.h"

namespace sv {

class Pickup final : public Component {
  SV_COMPONENT(Pickup)
 public:
  Task OnFirstActivation() override;
  void OnTriggerBegin3D(const Contact& contact) override;
};

}  // namespace sv
