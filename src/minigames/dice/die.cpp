#include "minigames/dice/die.h"

#include <cmath>

#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/physics3d.h"

namespace sv {

namespace {
constexpr float kStillThreshold = 0.1f;  // speed squared and angular speed squared
constexpr float kNudgeHop = 1.5f;    // upward speed of a nudge, units per second
constexpr float kNudgeTurn = 4.0f;   // its turn, radians per second about each level axis
constexpr int32_t kStillFramesNeeded = 15;  // in a row (a quarter second): a quiet frame can be the top of a
                                            // bounce, or a die balanced on an edge before it tips

bool BodyQuiet(const Rigidbody3D& body) {
  const Vec3 v = body.velocity(), w = body.angularVelocity();
  // Squares are compared, so the limit is a speed of about 0.32.
  return Dot(v, v) < kStillThreshold && Dot(w, w) < kStillThreshold;
}
}  // namespace

bool Die::rolling() const {
  return gameObject().GetComponent<Rigidbody3D>() && stillFrames_ < kStillFramesNeeded;
}

bool Die::localHit() {
  auto* collider = gameObject().GetComponent<Collider3D>();
  if (!collider) return false;
  GameObject& o = gameObject();
  const float s = Length(o.transform.localScale);
  // For scale 3 on each axis s is about 5.2: the ray starts 10.4 above the centre and ends 5.2
  // below it.
  const Ray down{o.position() + Vec3{0, 2 * s, 0}, {0, -1, 0}};
  const auto hit = engine().Subsystem<PhysicsWorld3D>().RaycastCollider(*collider, down, 3 * s);
  if (!hit) return false;
  localHitNormalized = Normalized(o.InverseTransformPoint(hit->point));
  return true;
}

void Die::GetValue() {
  value = 0;
  float best = forceRead_ ? 1e9f : 1.0f;
  for (int32_t side = 1;; ++side) {
    const Vec3 v = HitVector(side);
    if (v == Vec3{}) break;
    const Vec3 t = localHitNormalized;
    if (!forceRead_ && (!valid(t.x, v.x) || !valid(t.y, v.y) || !valid(t.z, v.z))) continue;
    const float d = std::fabs(t.x - v.x) + std::fabs(t.y - v.y) + std::fabs(t.z - v.z);
    if (d < best) {
      value = side;
      best = d;
    }
  }
}

bool Die::valid(float t, float v) const { return v - validMargin < t && t < v + validMargin; }

Vec3 Die::HitVector(int32_t) const { return {}; }

void Die::OnFrame() {
  auto* body = gameObject().GetComponent<Rigidbody3D>();
  if (body) stillFrames_ = BodyQuiet(*body) ? stillFrames_ + 1 : 0;
  if (rolling() && !forceRead_) return;
  if (localHit()) GetValue();
  if (value == 0 && !forceRead_ && body && HitVector(1) != Vec3{}) Nudge(*body);
}

void Die::Nudge(Rigidbody3D& body) {
  // A small hop with a turn about both level axes tips it off an edge; each try turns the other way.
  const float turn = (nudges_++ % 2 == 0) ? kNudgeTurn : -kNudgeTurn;
  body.SetVelocity({0, kNudgeHop, 0});
  body.SetAngularVelocity({turn, 0, turn});
  body.WakeUp();
  stillFrames_ = 0;
}

void Die::Inspect(FieldVisitor& v) {
  v.Field("value", value, kState);
  v.Field("localHitNormalized", localHitNormalized, kState);
  v.Field("validMargin", validMargin, Range(0, 2));
  bool moving = rolling();
  v.Field("rolling", moving, kReadOnly);
}

}  // namespace sv
