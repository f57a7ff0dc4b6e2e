#pragma once
// 3D colliders that pointer rays can hit (buttons, chests, cards, dice). Rigid bodies that move
// them live in the 3D physics adapter.
#include <optional>

#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class Collider3D : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // local offset
  // Distance along `ray` to the first hit, if any (the ray's direction is unit length).
  virtual std::optional<float> Intersect(const Ray& ray, Vec3* normal) const = 0;

 protected:
  void InspectCommon(FieldVisitor& v);
};

// An oriented box, `size` in local units.
class BoxCollider final : public Collider3D {
  SV_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};
  std::optional<float> Intersect(const Ray& ray, Vec3* normal) const override;
  void Inspect(FieldVisitor& v) override;
};

class SphereCollider final : public Collider3D {
  SV_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  std::optional<float> Intersect(const Ray& ray, Vec3* normal) const override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
