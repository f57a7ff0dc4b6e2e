/*
 * Tests a ray against a box or sphere placed and scaled by its owning object, giving a distance or
 * nullopt for a miss. Both tests need a unit-length direction for that distance to be in world
 * units. When the ray starts inside, the box gives the distance to its exit and the sphere gives
 * 0.
 */
#include "platform/collider3d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace sv {

std::optional<float> BoxCollider::Intersect(const Ray& ray, Vec3* normal) const {
  // Slab test in the box's own axes; extents include the object's world scale.
  const GameObject& o = gameObject();
  const Quat rot = o.rotation();
  const Vec3 scale = o.lossyScale();
  const Vec3 c = o.TransformPoint(center);
  const Vec3 axes[3] = {rot.Rotate({1, 0, 0}), rot.Rotate({0, 1, 0}), rot.Rotate({0, 0, 1})};
  // fabs keeps the extents positive when the object is mirrored by a negative scale.
  const float half[3] = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                         std::fabs(size.z * scale.z) * 0.5f};
  float tMin = -1e30f, tMax = 1e30f;
  int hitAxis = 0;
  float hitSign = 1;
  const Vec3 rel = c - ray.origin;
  for (int i = 0; i < 3; ++i) {
    const float e = Dot(axes[i], rel);
    const float f = Dot(axes[i], ray.direction);
    // A ray almost parallel to these faces would divide by nearly zero; it can hit only if its
    // origin already lies between them.
    if (std::fabs(f) > 1e-7f) {
      // For a centre 5 ahead and a half size of 1, e = 5 and f = 1 give 6 and 4; the swap makes 4
      // the entry, with the normal facing back along the ray.
      float t1 = (e + half[i]) / f, t2 = (e - half[i]) / f;
      // Entering through the +axis face unless the ray runs along +axis.
      float sign = 1;
      if (t1 > t2) {
        std::swap(t1, t2);
        sign = -1;
      }
      // The ray is in the box only once it is between all three pairs of faces, so the latest
      // entry counts and names the face hit.
      if (t1 > tMin) {
        tMin = t1;
        hitAxis = i;
        hitSign = sign;
      }
      tMax = std::min(tMax, t2);
      if (tMin > tMax || tMax < 0) return std::nullopt;
    } else if (-e - half[i] > 0 || -e + half[i] < 0) {
      return std::nullopt;
    }
  }
  const float t = tMin >= 0 ? tMin : tMax;
  if (normal) *normal = axes[hitAxis] * hitSign;
  return t;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray, Vec3* normal) const {
  const GameObject& o = gameObject();
  const Vec3 s = o.lossyScale();
  // The largest axis scale sets the radius, so the shape stays a sphere: 0.5 at scale (1, 3, 2)
  // gives 1.5.
  const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  const Vec3 c = o.TransformPoint(center);
  const Vec3 m = ray.origin - c;
  const float b = Dot(m, ray.direction);
  const float cc = Dot(m, m) - r * r;
  // The origin is outside and the ray points away from the centre.
  if (cc > 0 && b > 0) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  // The nearer root of t² + 2bt + cc = 0. Head-on from 5 away with radius 1, b = -5 and cc = 24,
  // so disc = 1 and t = 4.
  float t = -b - std::sqrt(disc);
  if (t < 0) t = 0;  // starting inside
  if (normal) *normal = Normalized(ray.origin + ray.direction * t - c);
  return t;
}

void Collider3D::InspectCommon(FieldVisitor& v) {
  v.Field("center", center);
  v.Field("isTrigger", isTrigger);
  v.Field("enabled", enabled);
}

void BoxCollider::Inspect(FieldVisitor& v) {
  InspectCommon(v);
  v.Field("size", size);
}

void SphereCollider::Inspect(FieldVisitor& v) {
  InspectCommon(v);
  v.Field("radius", radius, AtLeast(0));
}

}  // namespace sv
