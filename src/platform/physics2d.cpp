#include "platform/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/contact_delivery.h"
#include "platform/game_object.h"

// [SECTION] Helpers: units, poses, shapes in a body's frame
// [SECTION] Records and the contact collector
// [SECTION] The world: structure sync, step, copy-back
// [SECTION] PhysicsWorld2D
// [SECTION] Components

namespace sv {

// --- [SECTION] Helpers ----------------------------------------------------------------------------

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// How far a collider's shape in its body's frame may drift (float noise of a turning parent)
// before the fixture is rebuilt.
constexpr float kShapeTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// A world rotation about z, in radians (from where the local x axis points).
float ZAngle(Quat rotation) {
  const Vec3 x = rotation.Rotate({1, 0, 0});
  return std::atan2(x.y, x.x);
}

// Compared exactly, without a tolerance: a stored pose is an earlier reading of the same source,
// so a difference of any size means that something moved it.
struct Pose2D {
  float x = 0, y = 0, angle = 0;
  friend bool operator==(const Pose2D&, const Pose2D&) = default;
};

Pose2D ObjectPose(const GameObject& o) {
  const WorldPose w = o.worldPose();
  return {w.position.x, w.position.y, ZAngle(w.rotation)};
}

Pose2D BodyPose(const b2Body& b) {
  const b2Vec2 p = b.GetPosition();
  return {p.x, p.y, b.GetAngle()};
}

b2BodyType ToB2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// A collider's shape in the frame of the body it belongs to, plus its surface settings.
struct ShapeKey {
  enum class Kind { None, Box, Circle, Polygon } kind = Kind::None;
  // Box: centre, half extents, (angle, 0). Circle: centre, (radius, 0). Polygon: the points.
  std::vector<b2Vec2> values;
  bool sensor = false;
  float density = 0, friction = 0, restitution = 0;

  // Settings must match exactly while coordinates may drift by kShapeTolerance. Changing friction
  // or the sensor flag therefore rebuilds the fixture at the next sync.
  bool Near(const ShapeKey& o) const {
    if (kind != o.kind || sensor != o.sensor || density != o.density || friction != o.friction ||
        restitution != o.restitution || values.size() != o.values.size())
      return false;
    for (size_t i = 0; i < values.size(); ++i)
      if (std::fabs(values[i].x - o.values[i].x) > kShapeTolerance ||
          std::fabs(values[i].y - o.values[i].y) > kShapeTolerance)
        return false;
    return true;
  }
};

// Maps points of the collider's object into the frame of the body's object (position and z
// rotation, no scale). On the body's own object this is just the object's scale.
class BodyFrame {
 public:
  BodyFrame(const GameObject& collider, const GameObject& body)
      : same_(&collider == &body), collider_(collider.worldPose()) {
    if (same_) return;
    const WorldPose b = body.worldPose();
    origin_ = b.position;
    angle_ = ZAngle(b.rotation);
  }

  b2Vec2 Point(Vec2 local) const {
    const Vec3 s = collider_.scale;
    if (same_) return {local.x * s.x, local.y * s.y};
    const Vec3 w = collider_.position + collider_.rotation.Rotate(Scale(s, {local.x, local.y, 0})) - origin_;
    const float c = std::cos(-angle_), sn = std::sin(-angle_);
    return {c * w.x - sn * w.y, sn * w.x + c * w.y};
  }
  float Angle() const { return same_ ? 0 : ZAngle(collider_.rotation) - angle_; }
  Vec3 scale() const { return collider_.scale; }

 private:
  bool same_;
  WorldPose collider_;
  Vec3 origin_;
  float angle_ = 0;
};

// Shoelace sum over the edges, with the modulo closing the loop from the last point to the first.
// The absolute value makes the winding irrelevant. For a unit square the terms add up to 2, which
// gives an area of 1.
float PolygonArea(const std::vector<b2Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const b2Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

// Fills in kind and values, or returns early and leaves kind at None, which SyncFixtures takes to
// mean no fixture. That happens for a box or circle smaller than Box2D's slop, a polygon with too
// few or too many points, and one whose points enclose almost no area.
void ShapeValues(const Collider2D& collider, const BodyFrame& frame, ShapeKey& key) {
  using Kind = ShapeKey::Kind;
  const Vec3 s = frame.scale();
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    // fabs keeps the extents positive on a mirrored object: size 2 by 1 at scale (-3, 1) gives
    // half extents 3 and 0.5.
    const float hx = std::fabs(box->size.x * s.x) * 0.5f, hy = std::fabs(box->size.y * s.y) * 0.5f;
    if (hx < b2_linearSlop || hy < b2_linearSlop) return;
    key.kind = Kind::Box;
    key.values = {frame.Point(box->offset), {hx, hy}, {frame.Angle(), 0}};
  } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    // A Box2D circle cannot be stretched, so the larger axis decides: radius 0.5 at scale (2, 3)
    // gives 1.5.
    const float r = circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    if (r < b2_linearSlop) return;
    key.kind = Kind::Circle;
    key.values = {frame.Point(circle->offset), {r, 0}};
  } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
    const size_t n = polygon->points.size();
    if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return;
    std::vector<b2Vec2> points;
    for (Vec2 p : polygon->points) points.push_back(frame.Point(polygon->offset + p));
    if (PolygonArea(points) < 1e-6f) return;
    key.kind = Kind::Polygon;
    key.values = std::move(points);
  }
}

ShapeKey MakeShapeKey(const Collider2D& collider, const GameObject& bodyObject) {
  ShapeKey key;
  key.sensor = collider.isTrigger;
  key.density = collider.density;
  key.friction = collider.friction;
  key.restitution = collider.bounciness;
  ShapeValues(collider, BodyFrame(collider.gameObject(), bodyObject), key);
  return key;
}

// Wakes the bodies touching `body` (through `only` when given): Box2D leaves them asleep when a
// body or fixture under them is removed or moved, and they would float.
void WakeTouching(b2Body& body, const b2Fixture* only = nullptr) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    // Box2D also keeps contacts for fixtures whose bounding boxes merely overlap; those hold
    // nothing up.
    if (!c->IsTouching()) continue;
    if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
    e->other->SetAwake(true);
  }
}

}  // namespace

// --- [SECTION] Records and the contact collector ------------------------------------------------

namespace {

struct BodyRecord;

enum class ColliderKind { Box, Circle, Polygon, Other };

ColliderKind KindOf(const Collider2D& collider) {
  if (dynamic_cast<const BoxCollider2D*>(&collider)) return ColliderKind::Box;
  if (dynamic_cast<const CircleCollider2D*>(&collider)) return ColliderKind::Circle;
  if (dynamic_cast<const PolygonCollider2D*>(&collider)) return ColliderKind::Polygon;
  return ColliderKind::Other;
}

// A collider's own settings in its local units.
struct ColliderSettings {
  bool enabled = false, sensor = false;
  float density = 0, friction = 0, restitution = 0;
  Vec2 offset;
  std::vector<Vec2> values;  // box: the size; circle: (radius, 0); polygon: the points
  friend bool operator==(const ColliderSettings&, const ColliderSettings&) = default;
};

// Refills `out` (keeping its storage, so a frame allocates nothing).
void ReadSettings(const Collider2D& collider, ColliderKind kind, ColliderSettings& out) {
  out.enabled = collider.enabled;
  out.sensor = collider.isTrigger;
  out.density = collider.density;
  out.friction = collider.friction;
  out.restitution = collider.bounciness;
  out.offset = collider.offset;
  out.values.clear();
  switch (kind) {
    case ColliderKind::Box: out.values.push_back(static_cast<const BoxCollider2D&>(collider).size); break;
    case ColliderKind::Circle:
      out.values.push_back({static_cast<const CircleCollider2D&>(collider).radius, 0});
      break;
    case ColliderKind::Polygon: {
      const auto& points = static_cast<const PolygonCollider2D&>(collider).points;
      out.values.assign(points.begin(), points.end());
      break;
    }
    case ColliderKind::Other: break;
  }
}

// What of the body's object a collider's shape in its frame depends on: the lossy scale, and the
// rotation unless it turns about z only (a turn about z moves the frame with the shape).
struct BodyFrameInputs {
  Vec3 scale;
  Quat tilt;  // identity while the body's object turns about z only
  friend bool operator==(BodyFrameInputs, BodyFrameInputs) = default;
};

BodyFrameInputs FrameInputsOf(const GameObject& body, bool colliderOnChild) {
  const WorldPose w = body.worldPose();
  const bool aboutZ = w.rotation.x == 0 && w.rotation.y == 0;
  return {w.scale, colliderOnChild && !aboutZ ? w.rotation : Quat{}};
}

// One object between a collider and its body, as it was when the shape was made.
struct ChainLink {
  const GameObject* object = nullptr;
  Transform local;
};

// Everything a fixture's owner and shape were worked out from. While all of it is unchanged the
// fixture is kept without reading the transforms again (the wheel's 64 colliders turn with their
// body every frame and never change in its frame).
struct ShapeInputs {
  bool valid = false;
  uint64_t structure = 0;         // the world's structure count when they were read
  ColliderSettings settings;
  std::vector<ChainLink> chain;   // the collider's object up to the body's object, exclusive
  const GameObject* bodyObject = nullptr;
  BodyFrameInputs frame;
};

// One registered collider and the fixture made for it.
struct FixtureRecord {
  std::weak_ptr<Component> colliderRef;
  Collider2D* collider = nullptr;  // valid while colliderRef is alive
  ColliderKind kind = ColliderKind::Other;
  std::weak_ptr<GameObject> object;
  BodyRecord* owner = nullptr;
  b2Fixture* fixture = nullptr;
  ShapeKey shape;
  ShapeInputs inputs;
};

// One body: a registered rigid body, or the static body of an object's colliders.
struct BodyRecord {
  std::weak_ptr<GameObject> object;
  GameObject* owner = nullptr;         // valid while `object` is alive
  std::weak_ptr<Component> rigidbodyRef;  // empty for a static body of colliders
  Rigidbody2D* rigidbody = nullptr;    // valid while rigidbodyRef is alive
  b2Body* body = nullptr;
  // Fixtures now on the body; RemoveEmptyStatics drops a static body when this is 0.
  int fixtures = 0;
  // Set when Box2D may have worked out the mass anew (new body, fixture added or removed, type
  // changed), so that ApplyMass puts the component's mass back.
  bool massDirty = true;
  float appliedMass = 0;
  BodyType2D appliedType = BodyType2D::Dynamic;
  bool appliedFixedRotation = false;
  std::optional<b2Vec2> restoreVelocity;  // after a MovePosition step
  std::optional<float> restoreAngularVelocity;
  // These two readings show which side moved: an object that differs from its own is copied in, a
  // body that differs from its own is copied out.
  Pose2D objectPose;  // the object's pose at the last sync
  Pose2D bodyPose;    // the body's pose at the last sync
};

// Relies on CreateBody having stored the record's address. Null passes through, so a body_ that is
// not set can be handed in directly.
BodyRecord* BodyRecordOf(b2Body* body) {
  return body ? reinterpret_cast<BodyRecord*>(body->GetUserData().pointer) : nullptr;
}

FixtureRecord& RecordView(b2Fixture& f) {
  return *reinterpret_cast<FixtureRecord*>(f.GetUserData().pointer);
}

// Collects begin/end during a step (and when bodies are removed) for delivery afterwards:
// hooks must not run inside Box2D, which is locked then.
class ContactCollector final : public b2ContactListener {
 public:
  explicit ContactCollector(std::vector<ContactEvent>& out) : out_(out) {}
  void BeginContact(b2Contact* c) override { Collect(*c, ContactPhase::Begin); }
  void EndContact(b2Contact* c) override { Collect(*c, ContactPhase::End); }

 private:
  void Collect(b2Contact& c, ContactPhase phase) {
    b2Fixture& fa = *c.GetFixtureA();
    b2Fixture& fb = *c.GetFixtureB();
    ContactEvent e;
    // One sensor is enough to make the pair a trigger contact.
    e.kind = fa.IsSensor() || fb.IsSensor() ? ContactKind::Trigger2D : ContactKind::Collision2D;
    e.phase = phase;
    e.a = RecordView(fa).object;
    e.b = RecordView(fb).object;
    // Stands in when the manifold has no points, as with sensors: halfway between the centres of
    // the two bounding boxes. Centres at x = 0 and x = 2 give x = 1.
    b2Vec2 point = 0.5f * (fa.GetAABB(0).GetCenter() + fb.GetAABB(0).GetCenter());
    if (c.GetManifold()->pointCount > 0) {
      b2WorldManifold m;
      c.GetWorldManifold(&m);
      point.SetZero();
      for (int i = 0; i < c.GetManifold()->pointCount; ++i) point += m.points[i];
      point *= 1.0f / static_cast<float>(c.GetManifold()->pointCount);
      // Box2D's normal points from A to B; A is pushed the other way.
      e.normal = {-m.normal.x, -m.normal.y, 0};
    }
    // Velocity of A at that point as seen from B, with the spin of both bodies included.
    const b2Vec2 rel = fa.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                       fb.GetBody()->GetLinearVelocityFromWorldPoint(point);
    e.point = {point.x, point.y, 0};
    e.relativeVelocity = {rel.x, rel.y, 0};
    out_.push_back(std::move(e));
  }

  std::vector<ContactEvent>& out_;
};

}  // namespace

// --- [SECTION] The world ----------------------------------------------------------------------------

struct World2DImpl {
  explicit World2DImpl(Engine& e) : engine(e) { world.SetContactListener(&collector); }
  // Members are destroyed in reverse order, so the collector goes before the world; detaching it
  // first leaves the world no dangling listener.
  ~World2DImpl() { world.SetContactListener(nullptr); }

  Engine& engine;
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<ContactEvent> events;
  ContactCollector collector{events};
  std::vector<std::unique_ptr<BodyRecord>> rigidBodies;   // registration order
  std::vector<std::unique_ptr<BodyRecord>> staticBodies;  // creation order
  std::unordered_map<const GameObject*, BodyRecord*> staticByObject;
  std::vector<std::unique_ptr<FixtureRecord>> fixtures;   // registration order
  // Counts changes that can give a collider another body: bodies made or removed, rigid bodies
  // registered.
  uint64_t structure = 0;
  ColliderSettings scratchSettings;

  void Step(float dt);

  // Structure: which bodies and fixtures should exist now.
  void SyncRigidBodies();
  void SyncFixtures();
  void RemoveEmptyStatics();
  BodyRecord* DesiredOwner(const FixtureRecord& f);
  bool InputsUnchanged(const FixtureRecord& f);
  void RecordInputs(FixtureRecord& f);
  BodyRecord& StaticBodyOf(GameObject& object);
  void CreateBody(BodyRecord& r, b2BodyType type);
  void DestroyBody(BodyRecord& r);
  void CreateFixture(FixtureRecord& f, BodyRecord& owner, ShapeKey shape);
  void DestroyFixture(FixtureRecord& f);

  // Per step.
  void ApplySettings(BodyRecord& r, float dt);
  void ApplyMass(BodyRecord& r);
  void CopyObjectIn(BodyRecord& r);
  void CopyBodyOut(BodyRecord& r);
  // Whether the body made a move this step.
  bool RestoreMoveVelocities(BodyRecord& r);
};


void World2DImpl::Step(float dt) {
  SyncRigidBodies();
  SyncFixtures();
  RemoveEmptyStatics();
  for (auto& r : rigidBodies)
    if (r->body) ApplySettings(*r, dt);
  for (auto& r : rigidBodies)
    if (r->body) CopyObjectIn(*r);
  for (auto& r : staticBodies) CopyObjectIn(*r);
  world.Step(dt, kVelocityIterations, kPositionIterations);
  bool moved = false;
  for (auto& r : rigidBodies)
    if (r->body) {
      moved = RestoreMoveVelocities(*r) || moved;
      CopyBodyOut(*r);
    }
  // Box2D updates touches before it moves bodies, so a moved body's touches at its new pose
  // would wait for the next step. A step of no time only updates touches: a move reports them
  // in the step that makes it, as a teleport does.
  if (moved) world.Step(0, kVelocityIterations, kPositionIterations);
  std::vector<ContactEvent> batch;
  batch.swap(events);
  DeliverContacts(batch);
}

// --- Structure ---

void World2DImpl::SyncRigidBodies() {
  for (auto& r : rigidBodies) {
    const auto rb = r->rigidbodyRef.lock();
    const auto object = r->object.lock();
    // The raw pointer is read last, once rb has shown that the component is still alive.
    const bool wanted = rb && object && !object->destroyed() && object->ActiveInHierarchy() &&
                        r->rigidbody->simulated;
    if (r->body && !wanted) DestroyBody(*r);
    if (!r->body && wanted) CreateBody(*r, ToB2(r->rigidbody->bodyType));
  }
  // An expired record lost its body in the loop above, so no Box2D object still points at it.
  std::erase_if(rigidBodies, [](const auto& r) { return r->rigidbodyRef.expired(); });
}

void World2DImpl::SyncFixtures() {
  for (auto& f : fixtures) {
    if (f->colliderRef.expired()) {
      if (f->fixture) DestroyFixture(*f);
      continue;
    }
    if (f->fixture && InputsUnchanged(*f)) continue;
    BodyRecord* owner = DesiredOwner(*f);
    ShapeKey shape = owner ? MakeShapeKey(*f->collider, *owner->owner) : ShapeKey{};
    if (f->fixture && (f->owner != owner || !shape.Near(f->shape))) DestroyFixture(*f);
    if (!f->fixture && owner && shape.kind != ShapeKey::Kind::None) CreateFixture(*f, *owner, std::move(shape));
    RecordInputs(*f);
  }
  std::erase_if(fixtures, [](const auto& f) { return f->colliderRef.expired(); });
}

void World2DImpl::RemoveEmptyStatics() {
  for (auto& r : staticBodies)
    if (r->body && r->fixtures == 0) DestroyBody(*r);
  std::erase_if(staticBodies, [this](const auto& r) {
    if (r->body) return false;
    // The map may already hold a newer record for the same address, so the entry goes only if it
    // still points at this one.
    if (auto it = staticByObject.find(r->owner); it != staticByObject.end() && it->second == r.get())
      staticByObject.erase(it);
    return true;
  });
}

BodyRecord* World2DImpl::DesiredOwner(const FixtureRecord& f) {
  GameObject& object = f.collider->gameObject();
  if (object.destroyed() || !object.ActiveInHierarchy() || !f.collider->enabled) return nullptr;
  // The nearest rigid body, on the object itself or an ancestor, owns the collider. If it has no
  // Box2D body now, for instance because simulated is false, the result is nullptr and the
  // collider gets no fixture instead of turning static.
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>()) return BodyRecordOf(rb->body_);
  return &StaticBodyOf(object);
}

bool World2DImpl::InputsUnchanged(const FixtureRecord& f) {
  const ShapeInputs& in = f.inputs;
  if (!in.valid || in.structure != structure) return false;
  ReadSettings(*f.collider, f.kind, scratchSettings);
  if (scratchSettings != in.settings) return false;
  const GameObject* o = &f.collider->gameObject();
  for (const ChainLink& link : in.chain) {
    if (o != link.object || !o->activeSelf() || o->destroyed() || !(o->transform == link.local)) return false;
    o = o->parent();
  }
  return o == in.bodyObject && o->ActiveInHierarchy() && FrameInputsOf(*o, !in.chain.empty()) == in.frame;
}

void World2DImpl::RecordInputs(FixtureRecord& f) {
  ShapeInputs& in = f.inputs;
  in.valid = f.fixture != nullptr;
  if (!in.valid) return;
  in.structure = structure;
  ReadSettings(*f.collider, f.kind, in.settings);
  in.chain.clear();
  const GameObject* body = f.owner->owner;
  for (const GameObject* o = &f.collider->gameObject(); o != body; o = o->parent())
    in.chain.push_back({o, o->transform});
  in.bodyObject = body;
  in.frame = FrameInputsOf(*body, !in.chain.empty());
}

BodyRecord& World2DImpl::StaticBodyOf(GameObject& object) {
  if (auto it = staticByObject.find(&object); it != staticByObject.end()) {
    BodyRecord& found = *it->second;
    if (!found.object.expired()) return found;
    // A freed object's record at a reused address: retire it (RemoveEmptyStatics drops it).
    if (found.body) DestroyBody(found);
    staticByObject.erase(it);
  }
  auto r = std::make_unique<BodyRecord>();
  r->object = object.weak_from_this();
  r->owner = &object;
  CreateBody(*r, b2_staticBody);
  // The map keeps a raw pointer. Moving the unique_ptr into the list below does not move the
  // record, so that pointer stays valid.
  staticByObject[&object] = r.get();
  staticBodies.push_back(std::move(r));
  return *staticBodies.back();
}

void World2DImpl::CreateBody(BodyRecord& r, b2BodyType type) {
  const Pose2D pose = ObjectPose(*r.owner);
  b2BodyDef def;
  def.type = type;
  def.position.Set(pose.x, pose.y);
  def.angle = pose.angle;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
  if (Rigidbody2D* rb = r.rigidbodyRef.expired() ? nullptr : r.rigidbody) {
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDegToRad;
    def.gravityScale = rb->gravityScale;
    def.fixedRotation = rb->fixedRotation;
    def.linearDamping = rb->linearDamping;
    def.angularDamping = rb->angularDamping;
    r.appliedType = rb->bodyType;
    r.appliedFixedRotation = rb->fixedRotation;
  }
  r.body = world.CreateBody(&def);
  ++structure;
  r.objectPose = pose;
  r.bodyPose = BodyPose(*r.body);
  r.massDirty = true;
  if (!r.rigidbodyRef.expired()) r.rigidbody->body_ = r.body;
}

void World2DImpl::DestroyBody(BodyRecord& r) {
  WakeTouching(*r.body);
  if (!r.rigidbodyRef.expired()) {
    Rigidbody2D& rb = *r.rigidbody;
    rb.velocity_ = FromB2(r.body->GetLinearVelocity());
    rb.angularVelocity_ = r.body->GetAngularVelocity() * kRadToDeg;
    rb.body_ = nullptr;
  }
  // Box2D reports the end of the body's touching contacts here, while the records still exist.
  world.DestroyBody(r.body);
  ++structure;
  r.body = nullptr;
  r.fixtures = 0;
  for (auto& f : fixtures)
    if (f->owner == &r) {
      f->owner = nullptr;
      f->fixture = nullptr;
    }
}

void World2DImpl::CreateFixture(FixtureRecord& f, BodyRecord& owner, ShapeKey shape) {
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef def;
  const auto& v = shape.values;
  switch (shape.kind) {
    case ShapeKey::Kind::Box:
      polygon.SetAsBox(v[1].x, v[1].y, v[0], v[2].x);
      def.shape = &polygon;
      break;
    case ShapeKey::Kind::Circle:
      circle.m_p = v[0];
      circle.m_radius = v[1].x;
      def.shape = &circle;
      break;
    case ShapeKey::Kind::Polygon:
      polygon.Set(v.data(), static_cast<int32>(v.size()));
      def.shape = &polygon;
      break;
    case ShapeKey::Kind::None: return;
  }
  def.isSensor = shape.sensor;
  def.density = shape.density;
  def.friction = shape.friction;
  def.restitution = shape.restitution;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
  // Box2D clones the shape, so the local polygon and circle may go out of scope afterwards.
  f.fixture = owner.body->CreateFixture(&def);
  f.owner = &owner;
  f.shape = std::move(shape);
  ++owner.fixtures;
  owner.massDirty = true;
  owner.body->SetAwake(true);
}

void World2DImpl::DestroyFixture(FixtureRecord& f) {
  b2Body& body = *f.fixture->GetBody();
  // Done while the contacts of this fixture still exist; only bodies touching this one are woken,
  // not those on the body's other fixtures.
  WakeTouching(body, f.fixture);
  body.DestroyFixture(f.fixture);
  body.SetAwake(true);
  --f.owner->fixtures;
  f.owner->massDirty = true;
  f.owner = nullptr;
  f.fixture = nullptr;
}

// --- Per step ---

void World2DImpl::ApplySettings(BodyRecord& r, float dt) {
  Rigidbody2D& rb = *r.rigidbody;
  b2Body& body = *r.body;
  if (rb.bodyType != r.appliedType || rb.fixedRotation != r.appliedFixedRotation) {
    // Both reset Box2D's mass data.
    body.SetType(ToB2(rb.bodyType));
    body.SetFixedRotation(rb.fixedRotation);
    r.appliedType = rb.bodyType;
    r.appliedFixedRotation = rb.fixedRotation;
    r.massDirty = true;
  }
  body.SetGravityScale(rb.gravityScale);
  body.SetLinearDamping(rb.linearDamping);
  body.SetAngularDamping(rb.angularDamping);
  if (r.massDirty || rb.mass != r.appliedMass) ApplyMass(r);
  if (rb.pendingForce_ != Vec2{}) body.ApplyForceToCenter(ToB2(rb.pendingForce_), true);
  rb.pendingForce_ = {};
  if (rb.movePosition_) {
    r.restoreVelocity = body.GetLinearVelocity();
    body.SetLinearVelocity((1.0f / dt) * (ToB2(*rb.movePosition_) - body.GetPosition()));
    body.SetAwake(true);
    rb.movePosition_.reset();
  }
  if (rb.moveRotation_) {
    r.restoreAngularVelocity = body.GetAngularVelocity();
    // An orientation, reached the shorter way round: the body's angle counts whole turns the
    // object's rotation does not.
    const float turn = std::remainder(*rb.moveRotation_ * kDegToRad - body.GetAngle(), 2 * kPi);
    body.SetAngularVelocity(turn / dt);
    body.SetAwake(true);
    rb.moveRotation_.reset();
  }
}

void World2DImpl::ApplyMass(BodyRecord& r) {
  b2Body& body = *r.body;
  // Goes back to the mass Box2D derives from the densities, so that the scaling below does not
  // build up over repeated calls.
  body.ResetMassData();
  const float mass = r.rigidbody->mass;
  // A mass of zero or less keeps the density-based one. Otherwise the inertia grows in proportion:
  // shapes weighing 2 that are given a mass of 6 get three times the inertia.
  if (body.GetType() == b2_dynamicBody && mass > 0) {
    b2MassData data;
    body.GetMassData(&data);
    // The inertia about the body's origin scales with the mass for the same shapes.
    data.I *= data.mass > 0 ? mass / data.mass : 1.0f;
    data.mass = mass;
    body.SetMassData(&data);
  }
  r.appliedMass = mass;
  r.massDirty = false;
}

void World2DImpl::CopyObjectIn(BodyRecord& r) {
  // Only a pose the game set since the last sync teleports the body; our own copy-back doesn't.
  const Pose2D now = ObjectPose(*r.owner);
  if (now == r.objectPose) return;
  r.body->SetTransform({now.x, now.y}, now.angle);
  r.objectPose = now;
  // Recorded so that CopyBodyOut does not take the teleport for simulated motion.
  r.bodyPose = BodyPose(*r.body);
  // A moved kinematic body must be awake to keep reporting contacts; resting bodies on a moved
  // static one must feel it.
  if (r.body->GetType() == b2_staticBody) WakeTouching(*r.body);
  else r.body->SetAwake(true);
}

bool World2DImpl::RestoreMoveVelocities(BodyRecord& r) {
  const bool moved = r.restoreVelocity || r.restoreAngularVelocity;
  if (r.restoreVelocity) r.body->SetLinearVelocity(*r.restoreVelocity);
  if (r.restoreAngularVelocity) r.body->SetAngularVelocity(*r.restoreAngularVelocity);
  r.restoreVelocity.reset();
  r.restoreAngularVelocity.reset();
  return moved;
}

void World2DImpl::CopyBodyOut(BodyRecord& r) {
  if (r.body->GetType() == b2_staticBody) return;
  const Pose2D now = BodyPose(*r.body);
  // A resting body leaves its object unwritten.
  if (now == r.bodyPose) return;
  GameObject& o = *r.owner;
  // The simulation knows only x and y, so the object keeps its own z.
  o.SetPosition({now.x, now.y, o.position().z});
  // SetRotation replaces the whole rotation with one about z. Skipping it while the angle is
  // unchanged lets an object tilted about x or y keep its tilt as its body slides.
  if (now.angle != r.bodyPose.angle) o.SetRotation(Quat::AxisAngle({0, 0, 1}, now.angle * kRadToDeg));
  r.bodyPose = now;
  // Read back from the object, not copied from now: ZAngle folds the angle into half a turn either
  // way and the conversions round, so a body at 370 degrees reads as about 10. Storing now would
  // make the next CopyObjectIn see a change and teleport the body.
  r.objectPose = ObjectPose(o);
}

// --- [SECTION] PhysicsWorld2D -----------------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : impl_(std::make_unique<World2DImpl>(engine)) {}
// Defined here, where World2DImpl is complete, because unique_ptr needs that to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::PhysicsStep(float dt) { impl_->Step(dt); }

Vec2 PhysicsWorld2D::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld2D::SetGravity(Vec2 gravity) {
  impl_->world.SetGravity(ToB2(gravity));
  // Box2D does not apply gravity to sleeping bodies, so without this they would ignore the change
  // until something else woke them.
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

int PhysicsWorld2D::bodyCount() const { return impl_->world.GetBodyCount(); }

void PhysicsWorld2D::Add(Rigidbody2D& body) {
  auto r = std::make_unique<BodyRecord>();
  r->object = body.gameObject().weak_from_this();
  r->owner = &body.gameObject();
  r->rigidbodyRef = body.weak_from_this();
  r->rigidbody = &body;
  impl_->rigidBodies.push_back(std::move(r));
  ++impl_->structure;
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  auto f = std::make_unique<FixtureRecord>();
  f->colliderRef = collider.weak_from_this();
  f->collider = &collider;
  f->kind = KindOf(collider);
  f->object = collider.gameObject().weak_from_this();
  impl_->fixtures.push_back(std::move(f));
}

// --- [SECTION] Components ---------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
  else velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vec2 force) {
  // Box2D gathers the force for its next step; without a body it is summed here until
  // ApplySettings can hand it over.
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
  else pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (bodyType != BodyType2D::Dynamic) return;
  // The mass field counts even before the next step applies it to the body.
  const float m = mass > 0 ? mass : (body_ ? body_->GetMass() : 1.0f);
  // The velocity changes at once by impulse over mass: (6, 0) on a mass of 3 adds 2 to x.
  const Vec2 change = impulse * (m > 0 ? 1.0f / m : 0.0f);
  if (!body_) {
    velocity_ = velocity_ + change;
    return;
  }
  body_->SetLinearVelocity(body_->GetLinearVelocity() + ToB2(change));
  body_->SetAwake(true);
}

// Just stores the target, which the next step turns into a velocity; a second call before then
// replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) { movePosition_ = position; }
void Rigidbody2D::MoveRotation(float degrees) { moveRotation_ = degrees; }

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// There is no matching removal: the record is dropped by SyncRigidBodies once the component's
// reference has expired.
void Rigidbody2D::OnCreate() { engine().Subsystem<PhysicsWorld2D>().Add(*this); }

void Rigidbody2D::Inspect(FieldVisitor& v) {
  v.Field("bodyType", bodyType);
  v.Field("gravityScale", gravityScale);
  v.Field("mass", mass);
  v.Field("linearDamping", linearDamping, AtLeast(0));
  v.Field("angularDamping", angularDamping, AtLeast(0));
  v.Field("fixedRotation", fixedRotation);
  v.Field("simulated", simulated);
  // The velocity may live in the Box2D body, so the visitor gets a copy, and SetVelocity runs only
  // if that copy was changed.
  const Vec2 before = velocity();
  Vec3 shown{before.x, before.y, 0};
  v.Field("velocity", shown, kState);
  if (shown.x != before.x || shown.y != before.y) SetVelocity({shown.x, shown.y});
}

// Searches like DesiredOwner, but also returns a rigid body that has no Box2D body at the moment.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

void Collider2D::OnCreate() { engine().Subsystem<PhysicsWorld2D>().Add(*this); }

// Edits reach Box2D at the next SyncFixtures, which compares them with the fixture's stored shape.
// A new setting must be added to MakeShapeKey and ShapeKey::Near as well, or changing it would not
// rebuild the fixture.
void Collider2D::InspectCommon(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger);
  v.Field("offset", offset);
  v.Field("density", density, AtLeast(0));
  v.Field("friction", friction, AtLeast(0));
  v.Field("bounciness", bounciness, Range(0, 1));
  v.Field("enabled", enabled);
}

void BoxCollider2D::Inspect(FieldVisitor& v) {
  InspectCommon(v);
  v.Field("size", size);
}

void CircleCollider2D::Inspect(FieldVisitor& v) {
  InspectCommon(v);
  v.Field("radius", radius, AtLeast(0));
}

void PolygonCollider2D::Inspect(FieldVisitor& v) {
  InspectCommon(v);
  v.Field("points", points);
}

}  // namespace sv
