#pragma once
// GameObject: a named, tagged node of the scene with a transform, children and components.
// Objects are owned by the Engine; game code keeps Ref<GameObject> or raw pointers within a frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace sv {

class Engine;

struct Transform {
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};
  friend bool operator==(const Transform&, const Transform&) = default;
};

// An object's place in the world: where its origin is, how it is turned and its lossy scale.
struct WorldPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // --- Activity ------------------------------------------------------------------------------
  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Showing an object for the first time runs the creation hook of components that waited.
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }

  // --- Transform -----------------------------------------------------------------------------
  Transform transform;
  // Position, rotation and lossy scale together, in one walk up the parents.
  WorldPose worldPose() const;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }

  // --- Hierarchy -----------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents (nullptr for the root); keeps the world position and rotation when asked.
  void SetParent(GameObject* parent, bool keepWorld = true);
  // A direct child by name, shown or hidden.
  GameObject* FindChild(const std::string& name) const;
  // The object itself and every descendant, nearest first.
  std::vector<GameObject*> Tree();

  // --- Components ----------------------------------------------------------------------------
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // A hook the type does not declare anywhere below Component is Component's own empty one.
    component->framesHooked_ = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
    component->guiHooked_ = !std::is_same_v<decltype(&T::OnGui), void (Component::*)(Gui&)>;
    Attach(component);
    return ref;
  }
  // A component of this object's type that is read but never attached: it answers gameObject()
  // and engine(), is in no list of the object's and gets no hook (the scene check reads data so).
  template <typename T>
  std::shared_ptr<T> MakeUnattached() {
    auto component = std::make_shared<T>();
    component->owner_ = this;
    return component;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // The first T on this object or any descendant (shown or hidden), nearest first.
  template <typename T>
  T* GetComponentInChildren() {
    for (GameObject* o : Tree())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  Ref<T> GetRef() const {
    for (const auto& c : components_)
      if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
    return {};
  }
  Component* GetComponentByType(const std::string& typeName) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // --- Messages ------------------------------------------------------------------------------
  // Delivers `message` to every component of this object.
  void SendMessage(const std::string& message);
  // Delivers `message` to this object and all its descendants.
  void BroadcastMessage(const std::string& message);

  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

 private:
  friend class Engine;
  void Attach(std::shared_ptr<Component> component);
  void RunPendingCreation();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool queuedForDestroy_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// Links of declared fields (inspect.h): the object a link points at, and pointing it at one.
inline GameObject* LinkTarget(const Ref<GameObject>& link) { return link.get(); }
template <typename T>
GameObject* LinkTarget(const Ref<T>& link) {
  T* target = link.get();
  return target ? &target->gameObject() : nullptr;
}
inline bool BindLink(Ref<GameObject>& link, GameObject* object) {
  link = object ? object->ref() : Ref<GameObject>();
  return true;
}
// False when `object` has no T (the link is then empty).
template <typename T>
bool BindLink(Ref<T>& link, GameObject* object) {
  link = object ? object->GetRef<T>() : Ref<T>();
  return !object || static_cast<bool>(link);
}

}  // namespace sv
