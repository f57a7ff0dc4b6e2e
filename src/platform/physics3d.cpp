/*
 * Runs the 3D rigid-body simulation on Bullet and keeps it matched to the game's objects. A rigid
 * body registers a record when it is created, and each step checks the records against the objects
 * to make, remake or drop Bullet bodies. Poses then go from the objects into the world, the world
 * advances once, and the poses of dynamic bodies come back. Contacts come from comparing the pairs
 * touching now with those of the step before, and are delivered last. Calls on a Rigidbody3D act
 * on its Bullet body if there is one; otherwise they are stored in the component for the next
 * body.
 */
#include "platform/physics3d.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "platform/collider3d.h"
#include "platform/contact_delivery.h"
#include "platform/game_object.h"

// [SECTION] Helpers: conversions, shapes
// [SECTION] The world: records, structure sync, step, copy-back, contacts
// [SECTION] PhysicsWorld3D
// [SECTION] Rigidbody3D

namespace sv {

// --- [SECTION] Helpers ----------------------------------------------------------------------------

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Carries no scale: scale goes into the shape through BodyKey, so a change of scale remakes the
// body while a move only teleports it.
btTransform TransformOf(const GameObject& o) { return btTransform(ToBt(o.rotation()), ToBt(o.position())); }

// Exact comparison, with no tolerance. It works because both sides are poses stored or read
// through the same conversion, so an untouched object compares equal.
bool SameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// What a body is made from; a change of any of it remakes the body.
struct BodyKey {
  // None means there is no shape to build. MakeShape would treat it as a box, so callers must rule
  // it out first.
  enum class Kind { None, Box, Sphere } kind = Kind::None;
  Vec3 extents;  // box: half extents; sphere: (radius, 0, 0)
  Vec3 center;   // offset of the shape from the object, scaled
  bool trigger = false;
  bool kinematic = false;
  float mass = 0;  // 0: static
  // Compares every field, so a field added here takes part in the remake decision without further
  // code.
  friend bool operator==(const BodyKey&, const BodyKey&) = default;
};

BodyKey MakeKey(const Collider3D& collider, const Rigidbody3D* rb) {
  BodyKey key;
  const Vec3 s = collider.gameObject().lossyScale();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // Half extents of the scaled box; the absolute value keeps a mirrored scale valid. Size 2 with
    // scale -3 gives |-6| * 0.5 = 3.
    key.kind = BodyKey::Kind::Box;
    key.extents = {std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f,
                   std::fabs(box->size.z * s.z) * 0.5f};
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    key.kind = BodyKey::Kind::Sphere;
    // A sphere can't be stretched, so the largest axis wins: radius 0.5 with scale (1, -4, 2)
    // gives 0.5 * 4 = 2.
    key.extents = {sphere->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}), 0, 0};
  }
  key.center = Scale(collider.center, s);
  key.trigger = collider.isTrigger;
  if (rb) {
    key.kinematic = rb->isKinematic;
    // Zero mass means static to Bullet, so a dynamic body with a mass of 0 or less is raised to
    // 0.0001 to stay dynamic. A kinematic body gets 0 on purpose.
    key.mass = rb->isKinematic ? 0 : std::max(rb->mass, 1e-4f);
  }
  return key;
}

std::unique_ptr<btCollisionShape> MakeShape(const BodyKey& key) {
  if (key.kind == BodyKey::Kind::Sphere) return std::make_unique<btSphereShape>(key.extents.x);
  return std::make_unique<btBoxShape>(ToBt(key.extents));
}

float SmallestExtent(const BodyKey& key) {
  if (key.kind == BodyKey::Kind::Sphere) return key.extents.x;
  return std::min({key.extents.x, key.extents.y, key.extents.z});
}

// Scales the spin down and keeps its axis: a speed of 20 with a limit of 5 multiplies the vector
// by 0.25. Used before the step on what goes into the solver and after it on what the game reads.
void ClampSpin(btRigidBody& body, float maxSpeed) {
  const btVector3 w = body.getAngularVelocity();
  const float speed = w.length();
  if (speed > maxSpeed) body.setAngularVelocity(w * (maxSpeed / speed));
}

// The first enabled box or sphere collider on the object.
const Collider3D* ShapeCollider(const GameObject& o) {
  for (const auto& c : o.components()) {
    auto* collider = dynamic_cast<const Collider3D*>(c.get());
    if (collider && collider->enabled && collider->created() &&
        (dynamic_cast<const BoxCollider*>(collider) || dynamic_cast<const SphereCollider*>(collider)))
      return collider;
  }
  return nullptr;
}

// Starts at the object itself. A Rigidbody3D counts even while it has no body, so colliders below
// it never turn into static ones.
bool UnderRigidbody(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->GetComponent<Rigidbody3D>()) return true;
  return false;
}

}  // namespace

// --- [SECTION] The world ----------------------------------------------------------------------------

namespace {

// One collision object: a registered rigid body, or a static collider.
struct BodyRecord {
  // Belongs to the record and outlives the body: a rigid body remade in mid-contact that still
  // touches its partner reports neither an end nor a begin. A changed static collider gets a new
  // record and id, so it reports both.
  uint64_t id = 0;  // stable order of contact pairs
  std::weak_ptr<GameObject> object;
  GameObject* owner = nullptr;            // valid while `object` is alive
  std::weak_ptr<Component> rigidbodyRef;  // empty for a static collider
  Rigidbody3D* rigidbody = nullptr;       // valid while rigidbodyRef is alive
  std::weak_ptr<const Component> colliderRef;
  const Collider3D* collider = nullptr;   // valid while colliderRef is alive
  BodyKey key;
  // Bullet doesn't own shapes, so the record must hold them for as long as the body exists.
  // childShape is set only when the collider is off centre.
  std::unique_ptr<btCollisionShape> shape, childShape;
  std::unique_ptr<btRigidBody> body;
  // Two poses are kept because the object's and the body's can differ by rounding after a
  // copy-back. Each is compared only with its own side.
  btTransform objectTransform;  // the object's pose at the last sync
  btTransform bodyTransform;    // the body's pose at the last sync
  btVector3 velocityBefore{0, 0, 0};  // at the start of the step: contacts report the approach
};

BodyRecord* RecordOf(const btCollisionObject* o) { return static_cast<BodyRecord*>(o->getUserPointer()); }

// Holds what an end event needs after the records themselves may be gone. The references are weak,
// so a remembered contact doesn't keep an object alive.
struct PairState {
  std::weak_ptr<GameObject> a, b;
  bool trigger = false;
};

}  // namespace

struct World3DImpl {
  explicit World3DImpl(Engine& e) : engine(e) { world.setGravity(btVector3(0, -9.81f, 0)); }
  // Bodies must leave the world by hand: the records are declared after the world and so are
  // destroyed before it, and the world would otherwise still point at freed bodies.
  ~World3DImpl() {
    for (auto* list : {&rigidBodies, &statics})
      for (auto& r : *list)
        if (r->body) world.removeRigidBody(r->body.get());
  }

  Engine& engine;
  // The next five members depend on their order: the world uses the four before it, so they must
  // be built first and destroyed last.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  uint64_t nextId = 1;
  // Records are held by pointer because Bullet keeps each one's address as its body's user
  // pointer; it must not change when the vector grows or shrinks.
  std::vector<std::unique_ptr<BodyRecord>> rigidBodies;  // registration order
  std::vector<std::unique_ptr<BodyRecord>> statics;      // creation order
  // Pairs in contact at the end of the last step, keyed by (smaller id, larger id).
  std::map<std::pair<uint64_t, uint64_t>, PairState> touching;

  void Step(float dt);

  // Structure.
  void SyncRigidBodies();
  void SyncStatics();
  void RemoveAllStatics();
  void AddStatic(const Collider3D& collider);
  void CreateBody(BodyRecord& r, const Collider3D& collider, const BodyKey& key);
  void DestroyBody(BodyRecord& r);
  void WakeTouching(const btCollisionObject& o);

  // Per step.
  void ApplySettings(BodyRecord& r);
  void CopyObjectIn(BodyRecord& r);
  void CopyBodyOut(BodyRecord& r);
  std::vector<ContactEvent> CollectContacts();
};

void World3DImpl::Step(float dt) {
  // Rigid bodies go first because SyncStatics looks at whether any of them has a body.
  SyncRigidBodies();
  SyncStatics();
  for (auto& r : rigidBodies)
    if (r->body) {
      ApplySettings(*r);
      CopyObjectIn(*r);
    }
  // Needs no check for a body: SyncStatics has just erased the records without one.
  for (auto& r : statics) CopyObjectIn(*r);
  // Taken after the game's changes are in and before the solver runs, since afterwards the
  // velocities already show the bounce.
  for (auto& r : rigidBodies)
    if (r->body) r->velocityBefore = r->body->getLinearVelocity();
  // With 0 substeps Bullet advances by exactly dt in a single step instead of splitting time into
  // its own fixed steps. The caller therefore has to pass a steady dt.
  world.stepSimulation(dt, 0);
  for (auto& r : rigidBodies)
    if (r->body && !r->key.kinematic) {
      ClampSpin(*r->body, r->rigidbody->maxAngularSpeed);
      CopyBodyOut(*r);
    }
  // Comes after every loop over the records, because hooks run game code that may create rigid
  // bodies and so grow the list.
  DeliverContacts(CollectContacts());
}

// --- Structure ---

void World3DImpl::SyncRigidBodies() {
  for (auto& r : rigidBodies) {
    const auto rb = r->rigidbodyRef.lock();
    const auto object = r->object.lock();
    // The references are checked before anything else, as the raw pointers in the record may be
    // used only while these are alive.
    const bool live = rb && object && !object->destroyed() && object->ActiveInHierarchy();
    const Collider3D* collider = live ? ShapeCollider(*object) : nullptr;
    const BodyKey key = collider ? MakeKey(*collider, r->rigidbody) : BodyKey{};
    // A remake happens within one pass: DestroyBody saves the velocities in the component and
    // CreateBody hands them to the new body. Changing the mass or scale of a flying dynamic object
    // therefore doesn't stop it.
    if (r->body && (!collider || collider != r->collider || !(key == r->key))) DestroyBody(*r);
    if (!r->body && collider) CreateBody(*r, *collider, key);
  }
  // Must follow the loop, which has already taken the bodies of dead components out of the world.
  std::erase_if(rigidBodies, [](const auto& r) { return r->rigidbodyRef.expired(); });
}

void World3DImpl::SyncStatics() {
  const bool anyBody = std::any_of(rigidBodies.begin(), rigidBodies.end(), [](const auto& r) { return r->body != nullptr; });
  // Static colliders only matter to rigid bodies; without any, the world stays empty.
  if (!anyBody) return RemoveAllStatics();
  std::unordered_set<const Collider3D*> kept;
  for (auto& r : statics) {
    const auto object = r->object.lock();
    // The expiry test comes first because the later terms read through r->collider. Position is
    // not part of the test: a static collider that only moved keeps its body and is teleported by
    // CopyObjectIn.
    const bool keep = !r->colliderRef.expired() && object && !object->destroyed() &&
                      object->ActiveInHierarchy() && r->collider->enabled && !UnderRigidbody(*object) &&
                      MakeKey(*r->collider, nullptr) == r->key;
    if (keep) kept.insert(r->collider);
    else DestroyBody(*r);
  }
  std::erase_if(statics, [](const auto& r) { return !r->body; });
  for (GameObject* o : engine.Objects()) {
    if (!o->ActiveInHierarchy() || UnderRigidbody(*o)) continue;
    // Unlike a rigid body, which uses one collider, an object without one gets a static body for
    // each enabled collider.
    for (const Collider3D* c : o->GetComponents<Collider3D>())
      if (c->enabled && c->created() && !kept.count(c)) AddStatic(*c);
  }
}

void World3DImpl::RemoveAllStatics() {
  for (auto& r : statics) DestroyBody(*r);
  statics.clear();
}

void World3DImpl::AddStatic(const Collider3D& collider) {
  const BodyKey key = MakeKey(collider, nullptr);
  if (key.kind == BodyKey::Kind::None) return;
  auto r = std::make_unique<BodyRecord>();
  r->id = nextId++;
  r->object = collider.gameObject().weak_from_this();
  r->owner = &collider.gameObject();
  CreateBody(*r, collider, key);
  statics.push_back(std::move(r));
}

void World3DImpl::CreateBody(BodyRecord& r, const Collider3D& collider, const BodyKey& key) {
  r.collider = &collider;
  r.colliderRef = collider.weak_from_this();
  r.key = key;
  std::unique_ptr<btCollisionShape> shape = MakeShape(key);
  // Bullet centres a shape on its body, so an offset one is wrapped in a compound. The body's
  // origin then stays at the object's position, and poses copy across without correction.
  if (key.center != Vec3{}) {
    auto compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(key.center)), shape.get());
    r.childShape = std::move(shape);
    shape = std::move(compound);
  }
  btVector3 inertia(0, 0, 0);
  if (key.mass > 0) shape->calculateLocalInertia(key.mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(key.mass, nullptr, shape.get(), inertia);
  info.m_startWorldTransform = TransformOf(*r.owner);
  r.shape = std::move(shape);
  r.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *r.body;
  body.setUserPointer(&r);
  if (key.trigger) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (key.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body must not fall asleep, or Bullet would stop deriving its velocity and it
    // would no longer push what it touches.
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  Rigidbody3D* rb = r.rigidbodyRef.expired() ? nullptr : r.rigidbody;
  if (rb && key.mass > 0) {
    // Fast throws must not tunnel through thin geometry.
    body.setCcdMotionThreshold(SmallestExtent(key));
    body.setCcdSweptSphereRadius(0.5f * SmallestExtent(key));
  }
  world.addRigidBody(&body);
  // Sets the baseline for both comparisons, so the first sync doesn't take the starting pose for a
  // teleport.
  r.objectTransform = r.bodyTransform = body.getWorldTransform();
  if (!rb) return;
  rb->body_ = &body;
  // A kinematic body takes its motion from its object. Returning here leaves stored impulses and
  // forces in the component until a dynamic body is made.
  if (key.mass <= 0) return;
  // Must follow addRigidBody, which gives the body the world's gravity; a body with useGravity off
  // has it removed again here.
  ApplySettings(r);
  body.setLinearVelocity(ToBt(rb->velocity_));
  body.setAngularVelocity(ToBt(rb->angularVelocity_));
  body.applyCentralImpulse(ToBt(rb->pendingImpulse_));
  body.applyTorqueImpulse(ToBt(rb->pendingAngularImpulse_));
  body.applyCentralForce(ToBt(rb->pendingForce_));
  body.applyTorque(ToBt(rb->pendingTorque_));
  // Cleared once handed over, or the next remake would apply them a second time.
  rb->pendingImpulse_ = rb->pendingAngularImpulse_ = rb->pendingForce_ = rb->pendingTorque_ = {};
}

void World3DImpl::DestroyBody(BodyRecord& r) {
  if (!r.body) return;
  // Must come before the removal, which drops the manifolds that tell which bodies were touching.
  WakeTouching(*r.body);
  if (!r.rigidbodyRef.expired()) {
    Rigidbody3D& rb = *r.rigidbody;
    rb.velocity_ = FromBt(r.body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(r.body->getAngularVelocity());
    rb.body_ = nullptr;
  }
  world.removeRigidBody(r.body.get());
  // The body points at its shape and a compound at its child, so they are released in that order.
  r.body.reset();
  r.shape.reset();
  r.childShape.reset();
  r.collider = nullptr;
}

// Finds the neighbours through the manifolds of the last step. The object may be on either side of
// a manifold, so both are checked.
void World3DImpl::WakeTouching(const btCollisionObject& o) {
  // Bodies resting on a removed or moved object would stay asleep in the air.
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getBody0() == &o) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
    if (m->getBody1() == &o) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
  }
}

// --- Per step ---

void World3DImpl::ApplySettings(BodyRecord& r) {
  const Rigidbody3D& rb = *r.rigidbody;
  btRigidBody& body = *r.body;
  body.setFriction(rb.friction);
  body.setRestitution(rb.bounciness);
  if (r.key.kinematic) return;
  body.setDamping(rb.drag, rb.angularDrag);
  ClampSpin(body, rb.maxAngularSpeed);
  body.setSleepingThresholds(rb.sleepThreshold, rb.sleepAngularThreshold);
  // Both parts are needed: the flag stops the world from setting its gravity on the body again,
  // while setGravity replaces the value the body already stores and would go on applying.
  if (rb.useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world.getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void World3DImpl::CopyObjectIn(BodyRecord& r) {
  btRigidBody& body = *r.body;
  const btTransform now = TransformOf(*r.owner);
  // The interpolation pose is left alone here, unlike in the teleport below: Bullet measures the
  // kinematic velocity from it, and overwriting it would make that velocity zero.
  if (r.key.kinematic) {
    // Bullet derives the kinematic velocity from the change of pose over the step.
    body.setWorldTransform(now);
    r.objectTransform = r.bodyTransform = now;
    return;
  }
  // Only a pose the game set since the last sync teleports the body; our own copy-back doesn't.
  if (SameTransform(now, r.objectTransform)) return;
  body.setWorldTransform(now);
  body.setInterpolationWorldTransform(now);
  r.objectTransform = r.bodyTransform = now;
  // A teleported dynamic body is woken and keeps its velocity. A static one is not simulated, so
  // its bounds are refreshed and whatever rested on it is woken instead.
  if (r.key.mass > 0) {
    body.activate(true);
  } else {
    world.updateSingleAabb(&body);
    WakeTouching(body);
  }
}

void World3DImpl::CopyBodyOut(BodyRecord& r) {
  const btTransform& now = r.body->getWorldTransform();
  // A body that didn't move, such as a sleeping one, leaves its object untouched.
  if (SameTransform(now, r.bodyTransform)) return;
  GameObject& o = *r.owner;
  o.SetPosition(FromBt(now.getOrigin()));
  o.SetRotation(FromBt(now.getRotation()));
  r.bodyTransform = now;
  // Read back from the object rather than copied from `now`: the trip through a quaternion can
  // change the last bits, and CopyObjectIn would then see a teleport at every step.
  r.objectTransform = TransformOf(o);
}

// --- Contacts ---

namespace {

ContactEvent BeginEvent(const btPersistentManifold& m, const BodyRecord& a, const BodyRecord& b, bool trigger) {
  ContactEvent e;
  e.kind = trigger ? ContactKind::Trigger3D : ContactKind::Collision3D;
  e.phase = ContactPhase::Begin;
  e.a = a.object;
  e.b = b.object;
  const btManifoldPoint& p = m.getContactPoint(0);
  e.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
  // Bullet's normal points from body 1 towards body 0, which pushes body 0 away.
  const bool aIsBody0 = m.getBody0() == a.body.get();
  e.normal = FromBt(aIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
  e.relativeVelocity = FromBt(a.velocityBefore - b.velocityBefore);
  return e;
}

}  // namespace

std::vector<ContactEvent> World3DImpl::CollectContacts() {
  std::vector<ContactEvent> begins;
  std::map<std::pair<uint64_t, uint64_t>, PairState> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold for bodies that are merely close, so one without points is not a
    // contact.
    if (m.getNumContacts() == 0) continue;
    const BodyRecord* r0 = RecordOf(m.getBody0());
    const BodyRecord* r1 = RecordOf(m.getBody1());
    // Bullet may list the two bodies in either order; sorting by id gives the pair one key. Ids 7
    // and 3 become {3, 7} both ways.
    const BodyRecord& a = r0->id < r1->id ? *r0 : *r1;
    const BodyRecord& b = r0->id < r1->id ? *r1 : *r0;
    const std::pair key{a.id, b.id};
    // Several manifolds for one pair count as a single contact, and the first with points supplies
    // the details.
    if (now.count(key)) continue;
    const bool trigger = a.key.trigger || b.key.trigger;
    now[key] = PairState{a.object, b.object, trigger};
    if (!touching.count(key)) begins.push_back(BeginEvent(m, a, b, trigger));
  }
  std::vector<ContactEvent> events;
  // A pair known from the last step but absent now has ended, whether the bodies parted or one was
  // removed.
  for (const auto& [key, pair] : touching) {
    if (now.count(key)) continue;
    ContactEvent e;
    e.kind = pair.trigger ? ContactKind::Trigger3D : ContactKind::Collision3D;
    e.phase = ContactPhase::End;
    e.a = pair.a;
    e.b = pair.b;
    events.push_back(std::move(e));
  }
  // Ends go before begins, so a static collider remade under a body reports leaving before
  // touching again.
  events.insert(events.end(), begins.begin(), begins.end());
  touching = std::move(now);
  return events;
}

namespace {

// The outward normal of the collider's surface at `point` (on its surface): the face whose plane
// the point lies nearest to for a box, the radial direction for a sphere.
Vec3 OutwardNormal(const Collider3D& collider, Vec3 point) {
  const GameObject& o = collider.gameObject();
  const Vec3 center = o.TransformPoint(collider.center);
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  if (!box) return Normalized(point - center);
  // Undoes the rotation but not the scale, so the point is in world units; the half extents below
  // are scaled to match.
  const Vec3 local = o.rotation().Inverse().Rotate(point - center);
  const Vec3 half = Scale(box->size, o.lossyScale()) * 0.5f;
  const float coords[3] = {local.x, local.y, local.z};
  const float halves[3] = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  int axis = 0;
  float best = 1e30f;
  for (int i = 0; i < 3; ++i) {
    const float gap = std::fabs(halves[i] - std::fabs(coords[i]));
    // With half extents of 1 and a local point (0.2, 1, -0.3) the gaps are 0.8, 0 and 0.7, so the
    // y face wins and gives (0, 1, 0). On an edge the strict comparison keeps the earlier axis.
    if (gap < best) {
      best = gap;
      axis = i;
    }
  }
  Vec3 n;
  (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = coords[axis] < 0 ? -1.0f : 1.0f;
  return o.rotation().Rotate(n);
}

}  // namespace

// --- [SECTION] PhysicsWorld3D -----------------------------------------------------------------------

PhysicsWorld3D::PhysicsWorld3D(Engine& engine) : impl_(std::make_unique<World3DImpl>(engine)) {}
PhysicsWorld3D::~PhysicsWorld3D() = default;

void PhysicsWorld3D::PhysicsStep(float dt) { impl_->Step(dt); }

Vec3 PhysicsWorld3D::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld3D::SetGravity(Vec3 gravity) {
  impl_->world.setGravity(ToBt(gravity));
  // A sleeping body would hang where it is under the new gravity. ApplySettings passes the new
  // value to each dynamic body at the next step.
  for (auto& r : impl_->rigidBodies)
    if (r->body) r->body->activate(true);
}

int PhysicsWorld3D::bodyCount() const { return impl_->world.getNumCollisionObjects(); }

// Tests the collider's own geometry at the object's current pose and not the Bullet world, so it
// works before the first step and for colliders without a body. maxDistance counts in lengths of
// ray.direction: it equals world units only for a unit direction.
std::optional<RayHit> PhysicsWorld3D::RaycastCollider(const Collider3D& collider, const Ray& ray,
                                                      float maxDistance) const {
  GameObject& o = collider.gameObject();
  if (!collider.enabled || o.destroyed() || !o.ActiveInHierarchy()) return std::nullopt;
  const auto t = collider.Intersect(ray, nullptr);
  if (!t || *t < 0 || *t > maxDistance) return std::nullopt;
  const Vec3 point = ray.origin + ray.direction * *t;
  return RayHit{&o, point, OutwardNormal(collider, point), *t};
}

// Only registers. The body is made at the next step from the fields and collider present then.
void PhysicsWorld3D::Add(Rigidbody3D& body) {
  auto r = std::make_unique<BodyRecord>();
  r->id = impl_->nextId++;
  r->object = body.gameObject().weak_from_this();
  r->owner = &body.gameObject();
  r->rigidbodyRef = body.weak_from_this();
  r->rigidbody = &body;
  impl_->rigidBodies.push_back(std::move(r));
}

// --- [SECTION] Rigidbody3D ----------------------------------------------------------------------------

namespace {
float InverseMass(float mass) { return mass > 0 ? 1.0f / mass : 0.0f; }
}  // namespace

Vec3 Rigidbody3D::velocity() const {
  if (body_) return FromBt(body_->getLinearVelocity());
  // Includes stored impulses, so the game reads the speed the body will start with: velocity 1
  // plus an impulse of 6 at mass 2 gives 4.
  return velocity_ + pendingImpulse_ * InverseMass(mass);
}

void Rigidbody3D::SetVelocity(Vec3 velocity) {
  if (!body_) {
    velocity_ = velocity;
    // Setting a velocity replaces earlier impulses; left in place, they would be added on top when
    // the body is made.
    pendingImpulse_ = {};
    return;
  }
  body_->setLinearVelocity(ToBt(velocity));
  body_->activate(true);
}

Vec3 Rigidbody3D::angularVelocity() const {
  return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody3D::SetAngularVelocity(Vec3 velocity) {
  if (!body_) {
    angularVelocity_ = velocity;
    pendingAngularImpulse_ = {};
    return;
  }
  body_->setAngularVelocity(ToBt(velocity));
  body_->activate(true);
}

// Without a body each mode adds to its own store. With one, a force lasts for the next step, while
// the other modes change the velocity at once: if the mass field was just set from 1 to 4, an
// impulse of 8 adds 2, not 8.
void Rigidbody3D::AddForce(Vec3 force, ForceMode mode) {
  if (!body_) {
    if (mode == ForceMode::Force) pendingForce_ += force;
    else if (mode == ForceMode::Impulse) pendingImpulse_ += force;
    else velocity_ += force;
    return;
  }
  if (isKinematic) return;
  // Impulses use the mass field even before the next step remakes the body with it.
  if (mode == ForceMode::Force) body_->applyCentralForce(ToBt(force));
  else if (mode == ForceMode::Impulse) body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(force * InverseMass(mass)));
  else body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(force));
  // A sleeping body is not integrated, so without this the push would have no effect.
  body_->activate(true);
}

void Rigidbody3D::AddTorque(Vec3 torque, ForceMode mode) {
  if (!body_) {
    if (mode == ForceMode::Force) pendingTorque_ += torque;
    else if (mode == ForceMode::Impulse) pendingAngularImpulse_ += torque;
    else angularVelocity_ += torque;
    return;
  }
  if (isKinematic) return;
  if (mode == ForceMode::Force) body_->applyTorque(ToBt(torque));
  else if (mode == ForceMode::Impulse) body_->applyTorqueImpulse(ToBt(torque));
  else body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(torque));
  body_->activate(true);
}

// False without a body, and for kinematic bodies, which never deactivate.
bool Rigidbody3D::isSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody3D::WakeUp() {
  if (body_) body_->activate(true);
}

void Rigidbody3D::OnCreate() { engine().Subsystem<PhysicsWorld3D>().Add(*this); }

void Rigidbody3D::Inspect(FieldVisitor& v) {
  v.Field("mass", mass);
  v.Field("isKinematic", isKinematic);
  v.Field("useGravity", useGravity);
  v.Field("drag", drag);
  v.Field("angularDrag", angularDrag);
  v.Field("maxAngularSpeed", maxAngularSpeed);
  v.Field("friction", friction);
  v.Field("bounciness", bounciness);
  v.Field("sleepThreshold", sleepThreshold);
  v.Field("sleepAngularThreshold", sleepAngularThreshold);
  const Vec3 before = velocity();
  Vec3 shown = before;
  v.Field("velocity", shown, kState);
  // Only a value the visitor changed is written back. Writing it each time would wake a sleeping
  // body, or drop stored impulses, just by looking at it.
  if (!(shown == before)) SetVelocity(shown);
}

}  // namespace sv
