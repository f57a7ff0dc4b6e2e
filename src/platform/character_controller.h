#pragma once
// CharacterController: marks an object as a character that walks through the world (a player's
// avatar). Its 3D collider takes part in contacts; pickups react to characters only.
#include "platform/component.h"

namespace sv {

class CharacterController final : public Component {
  SV_COMPONENT(CharacterController)
 public:
  float radius = 0.5f, height = 2;
  void Inspect(FieldVisitor& v) override {
    v.Field("radius", radius, AtLeast(0));
    v.Field("height", height, AtLeast(0));
  }
};

}  // namespace sv
