#pragma once
// Component: a behaviour or a piece of data attached to a GameObject. The engine calls its hooks
// (creation, first activation, every frame, the GUI pass, pointer, contacts, pause, quit) and owns
// its timed sequences, which die with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/inspect.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sv {

class Engine;
class GameObject;
class Gui;

// A contact between two bodies, as the physics adapters report it.
struct Contact {
  GameObject* other = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
};

using SequenceId = uint64_t;

// Declares the type name used by `print`, `set`, the inspector and the scene data.
#define SV_COMPONENT(TypeName_)                                      \
 public:                                                             \
  static constexpr const char* kTypeName = #TypeName_;               \
  const char* TypeName() const override { return kTypeName; }

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component();
  virtual const char* TypeName() const = 0;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  // A disabled component gets no frame, GUI, pointer or contact hooks; its sequences still run.
  bool enabled = true;

  // --- Hooks -------------------------------------------------------------------------------
  // Once, when the component's object enters the world active (after its scene data is set).
  virtual void OnCreate() {}
  // Once, before the component's first frame; may be a timed sequence.
  virtual Task OnFirstActivation() { return {}; }
  virtual void OnFrame() {}
  virtual void OnGui(Gui&) {}
  // The pointer went down / up over this object's collider.
  virtual void OnPointerPress() {}
  virtual void OnPointerRelease() {}
  virtual void OnTriggerBegin2D(const Contact&) {}
  virtual void OnTriggerEnd2D(const Contact&) {}
  virtual void OnCollisionBegin2D(const Contact&) {}
  virtual void OnCollisionEnd2D(const Contact&) {}
  virtual void OnTriggerBegin3D(const Contact&) {}
  virtual void OnTriggerEnd3D(const Contact&) {}
  virtual void OnCollisionBegin3D(const Contact&) {}
  virtual void OnCollisionEnd3D(const Contact&) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // A named message sent to the object or broadcast to its tree ("ShowCollectBonus").
  virtual void OnMessage(const std::string& /*message*/) {}
  virtual void OnDestroy() {}

  // Declares the inspectable fields.
  virtual void Inspect(FieldVisitor&) {}

  // --- Timed sequences -----------------------------------------------------------------------
  // Takes a sequence that has already run to its first wait; returns an id for StopSequence.
  SequenceId StartSequence(Task task);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  size_t RunningSequences() const;
  // Called by the engine once per frame.
  void StepSequences(const FrameContext& ctx);

  // A reference that empties when this component is destroyed.
  template <typename T>
  Ref<T> RefTo(T* self) {
    return Ref<T>(std::static_pointer_cast<T>(self->shared_from_this()));
  }

  // Engine bookkeeping.
  bool created() const { return created_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;
  struct Sequence {
    SequenceId id;
    Task task;
    bool cancelled = false;
  };
  void Prune();

  GameObject* owner_ = nullptr;
  // Whether the type has a frame / GUI hook of its own (set when it is added to an object): the
  // frame and GUI passes leave the others out.
  bool framesHooked_ = true;
  bool guiHooked_ = true;
  bool created_ = false;
  bool started_ = false;
  bool stepping_ = false;
  SequenceId nextId_ = 1;
  std::vector<Sequence> sequences_;
};

}  // namespace sv
