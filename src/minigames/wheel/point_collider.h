#pragma once
// A peg on the wheel's rim. Its 2D collider touches the pointer as the wheel turns; the wheel then
// ticks and lights the peg until the contact ends.
#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class PointCollider final : public Component {
  SV_COMPONENT(PointCollider)
 public:
  Ref<SpriteRenderer> pointSprite;  // the peg's picture; the object's own when unset

  void OnCreate() override;
  // The pointer is a sensor, so its touches arrive as trigger contacts; plain collisions are
  // handled the same way.
  void OnTriggerBegin2D(const Contact&) override { Touch(true); }
  void OnTriggerEnd2D(const Contact&) override { Touch(false); }
  void OnCollisionBegin2D(const Contact&) override { Touch(true); }
  void OnCollisionEnd2D(const Contact&) override { Touch(false); }
  void Inspect(FieldVisitor& v) override;

 private:
  void Touch(bool begins);
};

}  // namespace sv
