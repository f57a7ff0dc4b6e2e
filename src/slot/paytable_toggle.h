#pragma once
// PaytableToggle: opens or closes the slot machine's paytable panel when the pointer is pressed
// over its object (the PAYS button, and the panel itself so that a tap closes it). With a
// pressed picture it shows that while the pointer is down.
#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class PaytableToggle : public Component {
  SV_COMPONENT(PaytableToggle)
 public:
  Sprite buttonDown;  // optional pressed picture (scene)

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override { v.Field("buttonDown", buttonDown); }

 private:
  Sprite buttonUp_;
};

}  // namespace sv
