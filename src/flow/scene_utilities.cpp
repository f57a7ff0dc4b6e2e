/*
 * Small components that each do one job on their own object or the main camera: once on first
 * activation, on a message, or by polling every frame.
 */
#include "flow/scene_utilities.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

Task camera::OnFirstActivation() {
  if (GameObject* main = engine().FindWithTag("MainCamera"))
    if (auto* c = main->GetComponent<Camera>()) c->aspect = kAspect;
  co_return;
}

void AnimExit::OnAnimEnd() { gameObject().SetActive(false); }

void AnimExit::OnMessage(const std::string& message) {
  if (message == "OnAnimEnd") OnAnimEnd();
}

Task ChangeSortingOrder::OnFirstActivation() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->sortingOrder = kSortingOrder;
  co_return;
}

Task DelayDestroy::OnFirstActivation() {
  co_await Seconds(delay);
  engine().Destroy(gameObject());
}

void DelayDestroy::Inspect(FieldVisitor& v) { v.Field("delay", delay, AtLeast(0)); }

// An emitter that is still emitting can have no live particle for a moment, so both tests are
// needed; an object without an emitter stays.
void DestroyParticle::OnFrame() {
  auto* particles = gameObject().GetComponent<ParticleEmitter>();
  if (particles && !particles->emitting && particles->particles().empty()) engine().Destroy(gameObject());
}

}  // namespace sv
