/*
 * Keeps an object's place in the scene tree, its activity and its components in step. World values
 * are not stored: they are worked out from the local transform by walking up the parents, and the
 * world setters convert back into the parent's space. Parent and child point at each other with
 * raw pointers, so SetParent changes both sides. Creation hooks still pending run through the
 * engine once the object is active together with all its parents.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/engine.h"

namespace sv {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // An object switched on under a hidden parent keeps waiting; switching on the parent later
  // reaches it, as RunPendingCreation walks the whole subtree.
  if (active && ActiveInHierarchy()) RunPendingCreation();
}

void GameObject::RunPendingCreation() {
  for (GameObject* o : Tree()) {
    // Asked again for each object, as a hook run earlier in this loop may have hidden it. The
    // component list is copied below because a hook may add to it.
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : std::vector(o->components_))
      if (!c->created_) engine_->RunCreation(*c);
  }
}

WorldPose GameObject::worldPose() const {
  if (!parent_) return {transform.localPosition, transform.localRotation, transform.localScale};
  // A child's pose from its parent's, so each level is read once.
  const WorldPose p = parent_->worldPose();
  // Scale applies first, then rotation, then the parent's position: a child at x 3 under an
  // unrotated parent at x 10 with scale 2 lands at x 16.
  return {p.position + p.rotation.Rotate(Scale(p.scale, transform.localPosition)),
          p.rotation * transform.localRotation, Scale(p.scale, transform.localScale)};
}

Vec3 GameObject::position() const { return worldPose().position; }

void GameObject::SetPosition(Vec3 world) {
  transform.localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat GameObject::rotation() const {
  return parent_ ? parent_->rotation() * transform.localRotation : transform.localRotation;
}

void GameObject::SetRotation(Quat world) {
  transform.localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 GameObject::lossyScale() const {
  return parent_ ? Scale(parent_->lossyScale(), transform.localScale) : transform.localScale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  const WorldPose w = worldPose();
  return w.position + w.rotation.Rotate(Scale(w.scale, local));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const WorldPose w = worldPose();
  // Undoes TransformPoint in reverse order; an axis with scale 0 gives 0.
  const Vec3 rel = w.rotation.Inverse().Rotate(world - w.position);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(rel.x, w.scale.x), div(rel.y, w.scale.y), div(rel.z, w.scale.z)};
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name && !c->destroyed_) return c;
  return nullptr;
}

std::vector<GameObject*> GameObject::Tree() {
  std::vector<GameObject*> out{this};
  // The list grows while it is read, which gives level order and rules out iterators.
  for (size_t i = 0; i < out.size(); ++i)
    for (GameObject* c : out[i]->children_) out.push_back(c);
  return out;
}

Component* GameObject::GetComponentByType(const std::string& typeName) const {
  for (const auto& c : components_)
    if (typeName == c->TypeName()) return c.get();
  return nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  engine_->ComponentAttached(*this, *component);
}

void GameObject::SendMessage(const std::string& message) {
  // A copy, so that a handler may attach components during delivery.
  for (const auto& c : std::vector(components_)) c->OnMessage(message);
}

void GameObject::BroadcastMessage(const std::string& message) {
  for (GameObject* o : Tree())
    if (o->ActiveInHierarchy()) o->SendMessage(message);
}

}  // namespace sv
