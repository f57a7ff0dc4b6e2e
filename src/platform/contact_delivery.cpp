/*
 * Turns contact events into hook calls on the components of both objects. DeliverContacts locks
 * the two weak references and builds one view of the contact per side, DeliverTo walks that side's
 * components, and CallHook picks the hook from kind and phase. The checks run again before each
 * component, so what one hook does decides who is called next.
 */
#include "platform/contact_delivery.h"

#include <exception>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {
namespace {

void CallHook(Component& c, ContactKind kind, ContactPhase phase, const Contact& contact) {
  const bool begin = phase == ContactPhase::Begin;
  switch (kind) {
    case ContactKind::Trigger2D: begin ? c.OnTriggerBegin2D(contact) : c.OnTriggerEnd2D(contact); break;
    case ContactKind::Collision2D: begin ? c.OnCollisionBegin2D(contact) : c.OnCollisionEnd2D(contact); break;
    case ContactKind::Trigger3D: begin ? c.OnTriggerBegin3D(contact) : c.OnTriggerEnd3D(contact); break;
    case ContactKind::Collision3D: begin ? c.OnCollisionBegin3D(contact) : c.OnCollisionEnd3D(contact); break;
  }
}

// Only the receiver has to be active: a hidden `other` does not block delivery, a destroyed one
// does.
bool Receives(const GameObject& receiver, const GameObject& other) {
  return !receiver.destroyed() && !other.destroyed() && receiver.ActiveInHierarchy();
}

void DeliverTo(const std::shared_ptr<GameObject>& receiver, const std::shared_ptr<GameObject>& other,
               const ContactEvent& event, const Contact& contact) {
  // The shared pointers held by the caller and this copy of the list keep the objects and
  // components alive while a hook destroys them (DestroyImmediate frees them at once otherwise).
  const std::vector<std::shared_ptr<Component>> components = receiver->components();
  for (const auto& c : components) {
    // Ends the whole walk, since both conditions concern the objects and not this one component.
    if (!Receives(*receiver, *other)) return;
    if (!c->created() || !c->enabled) continue;
    // Caught per component, so one that throws is reported and the rest still get the contact.
    try {
      CallHook(*c, event.kind, event.phase, contact);
    } catch (const std::exception& e) {
      receiver->engine().ReportError(std::string(c->TypeName()) + " contact", e);
    }
  }
}

}  // namespace

void DeliverContacts(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& event : events) {
    const auto a = event.a.lock();
    const auto b = event.b.lock();
    if (!a || !b) continue;
    DeliverTo(a, b, event, Contact{b.get(), event.point, event.normal, event.relativeVelocity});
    // For `b` the contact is mirrored: a normal of (0, 1, 0) for `a` arrives as (0, -1, 0).
    DeliverTo(b, a, event, Contact{a.get(), event.point, -event.normal, -event.relativeVelocity});
  }
}

}  // namespace sv
