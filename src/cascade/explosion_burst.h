#pragma once
// ExplosionBurst: a short-lived effect object (an exploding symbol's sparks). Its particle emitter
// sprays for `emitSeconds`, and the object removes itself after `lifeSeconds`.
#include "platform/component.h"

namespace sv {

class ExplosionBurst final : public Component {
  SV_COMPONENT(ExplosionBurst)
 public:
  float emitSeconds = 0.15f;
  float lifeSeconds = 1.2f;
  float age = 0;

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
