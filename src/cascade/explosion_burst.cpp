/*
 * Ages the burst by the frame time, stops its emitter at emitSeconds and destroys the object at
 * lifeSeconds; by default, sparks already emitted have 1.05 seconds left to play out.
 */
#include "cascade/explosion_burst.h"

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

void ExplosionBurst::OnFrame() {
  age += engine().deltaTime();
  if (age >= emitSeconds)
    if (auto* emitter = gameObject().GetComponent<ParticleEmitter>()) emitter->emitting = false;
  if (age >= lifeSeconds) engine().Destroy(gameObject());
}

void ExplosionBurst::Inspect(FieldVisitor& v) {
  v.Field("emitSeconds", emitSeconds, AtLeast(0));
  v.Field("lifeSeconds", lifeSeconds, AtLeast(0));
  v.Field("age", age, kState);
}


}  // namespace sv
