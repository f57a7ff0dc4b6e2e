#pragma once
// StrobeLight: switches the light on its object off and on every `time` seconds, starting off.
#include "platform/component.h"

namespace sv {

class StrobeLight final : public Component {
  SV_COMPONENT(StrobeLight)
 public:
  float time = 0.5f;  // the half period
  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
