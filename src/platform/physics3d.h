#pragma once
// 3D physics: the world (an engine subsystem, stepped after the 2D one), and rigid bodies shaped
// by the BoxCollider or SphereCollider on their own object (scaled by the object's world scale).
// While any rigid body is in the world, every other enabled 3D collider of an active object
// takes part as a static collision object (a table slab, walls); colliders on the descendants of
// a rigid body's object take no part (they still take pointer rays).
//
// Each step: kinematic bodies and objects the game moved are copied in, the world advances one
// fixed step, dynamic bodies are copied back to their objects (position and full rotation), then
// begin/end contacts reach every enabled component of both objects: the trigger hooks when either
// collider is a trigger (it senses and never pushes), the collision hooks otherwise, with the
// same rules as in 2D (physics2d.h): nothing is reported to or about a destroyed object, the
// normal pushes the receiver away, relativeVelocity is the approach (velocities at the start of
// the step). A body is made on the first step its object is active and removed while it is
// hidden or destroyed.
//
// Units: world units, seconds, radians per second for angular speeds.
#include <memory>
#include <optional>

#include "platform/engine.h"

class btRigidBody;

namespace sv {

class Collider3D;
class Rigidbody3D;
struct World3DImpl;

class PhysicsWorld3D final : public EngineSubsystem {
 public:
  explicit PhysicsWorld3D(Engine& engine);
  ~PhysicsWorld3D() override;
  PhysicsWorld3D(const PhysicsWorld3D&) = delete;
  PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

  // One fixed step of `dt` (no sub-steps, no interpolation).
  void PhysicsStep(float dt) override;
  int order() const override { return 20; }

  Vec3 gravity() const;
  // Takes effect at the next step; wakes every body so resting ones feel it too.
  void SetGravity(Vec3 gravity);
  // Collision objects in the world now (rigid bodies and static colliders).
  int bodyCount() const;

  // Where `ray` meets this one collider within `maxDistance`, ignoring everything else; none for a
  // disabled collider or a hidden object. An exact test of the collider's box or sphere at its
  // object's current pose (Collider3D::Intersect), so it also works on colliders outside the world;
  // the normal is the outward normal of the face (or sphere) at the hit point.
  std::optional<RayHit> RaycastCollider(const Collider3D& collider, const Ray& ray, float maxDistance) const;

  // Called by Rigidbody3D when it is created.
  void Add(Rigidbody3D& body);

 private:
  std::unique_ptr<World3DImpl> impl_;
};

// How AddForce / AddTorque act: a force over the next step, an impulse (mass-scaled, at once),
// or a change of velocity (mass ignored, at once).
enum class ForceMode { Force, Impulse, VelocityChange };

// Moves its object by physics, shaped by the first enabled BoxCollider or SphereCollider on the
// same object (none: it waits out of the world). The plain fields are read at every step;
// changing mass, isKinematic or the collider remakes the body (velocities are kept).
class Rigidbody3D final : public Component {
  SV_COMPONENT(Rigidbody3D)
 public:
  float mass = 1;
  bool isKinematic = false;        // follows its object, pushes dynamic bodies, feels nothing
  bool useGravity = true;
  float drag = 0;                  // fraction of the velocity lost per second, 0..1
  float angularDrag = 0.05f;
  float maxAngularSpeed = 7;       // radians per second; faster spins are slowed to this, which
                                   // keeps thrown dice tumbling believably and settling in a second
  float friction = 0.5f;
  float bounciness = 0;            // restitution, 0..1
  float sleepThreshold = 0.8f;     // linear speed under which (with the angular one) it may sleep
  float sleepAngularThreshold = 1.0f;

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;    // radians per second about world axes
  void SetAngularVelocity(Vec3 velocity);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddAngularImpulse(Vec3 impulse) { AddTorque(impulse, ForceMode::Impulse); }
  bool isSleeping() const;
  void WakeUp();
  // Whether the body is in the world now (false before the first step and while hidden). Before
  // that, forces and impulses wait for the body, and velocity() includes the waiting impulses.
  bool hasBody() const { return body_ != nullptr; }

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;

 private:
  friend struct World3DImpl;
  btRigidBody* body_ = nullptr;
  // Kept while there is no body and handed to the next one.
  Vec3 velocity_, angularVelocity_;
  Vec3 pendingForce_, pendingTorque_, pendingImpulse_, pendingAngularImpulse_;
};

}  // namespace sv
