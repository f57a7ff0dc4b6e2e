#pragma once
// Small scene utilities: the main camera's shape, an animation's end hiding its object, a mesh
// drawn above sprites, objects that destroy themselves after a delay or once their particles die.
#include "platform/component.h"

namespace sv {

// Sets the main camera's aspect ratio to 0.625 (480 x 768 portrait) when first active.
class camera final : public Component {
  SV_COMPONENT(camera)
 public:
  static constexpr float kAspect = 0.625f;
  Task OnFirstActivation() override;
};

// Hides its own object when an animation event calls OnAnimEnd at the end of a clip.
class AnimExit final : public Component {
  SV_COMPONENT(AnimExit)
 public:
  void OnAnimEnd();
  void OnMessage(const std::string& message) override;
};

// Draws its mesh above sprites of lower order.
class ChangeSortingOrder final : public Component {
  SV_COMPONENT(ChangeSortingOrder)
 public:
  static constexpr int kSortingOrder = 16;
  Task OnFirstActivation() override;
};

// Destroys its own object `delay` seconds after it first becomes active.
class DelayDestroy final : public Component {
  SV_COMPONENT(DelayDestroy)
 public:
  float delay = 1;
  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;
};

// Destroys its own object once its particle emitter has stopped and no particle is left.
class DestroyParticle final : public Component {
  SV_COMPONENT(DestroyParticle)
 public:
  void OnFrame() override;
};

}  // namespace sv
