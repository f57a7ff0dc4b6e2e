#pragma once
// Contact events of the physics adapters: collected while a world steps, handed to the
// components of both objects once the step is over (so a hook may destroy objects safely).
#include <memory>
#include <vector>

#include "platform/component.h"

namespace sv {

enum class ContactKind { Trigger2D, Collision2D, Trigger3D, Collision3D };
enum class ContactPhase { Begin, End };

// One begin or end between the objects `a` and `b`, with the contact as `a` sees it: `normal`
// pushes `a` away from `b`, `relativeVelocity` is a's velocity minus b's. `b` sees both negated.
struct ContactEvent {
  ContactKind kind = ContactKind::Collision2D;
  ContactPhase phase = ContactPhase::Begin;
  std::weak_ptr<GameObject> a, b;
  Vec3 point, normal, relativeVelocity;
};

// Calls the matching hook on every created, enabled component of `a` (other = b), then of `b`
// (other = a), in event order. An event is skipped for a receiver that is hidden and dropped once
// either object is destroyed, even by an earlier hook of the same batch.
void DeliverContacts(const std::vector<ContactEvent>& events);

}  // namespace sv
