#pragma once
// 2D physics: the world (an engine subsystem, stepped first in the physics phase), rigid bodies
// and colliders. Bodies follow their objects: a body is made on the first step its object is
// active, removed while the object is hidden or destroyed, and made again when it is shown.
//
// Each step: objects the game moved are copied into the world (teleports; kinematic bodies are
// woken so they keep reporting contacts), the world advances one fixed step, dynamic and moving
// kinematic bodies are copied back to their objects (x, y and the rotation about z; z is kept),
// then begin/end contacts reach every enabled component of both colliders' objects: the trigger
// hooks when either collider is a trigger, the collision hooks otherwise. Only pairs with a
// dynamic body touch; kinematic and static bodies never meet each other. Hooks may destroy
// objects; a contact is not reported to or about an object that has been destroyed (so the
// partner of a destroyed object hears no end), while hiding an object ends its contacts normally.
// Contact.normal pushes the receiver away from the other object; relativeVelocity is the
// receiver's velocity minus the other's at the contact point; triggers report no normal.
//
// Units: world units, seconds, degrees (angles and angular speeds, counter-clockwise).
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine.h"

class b2Body;

namespace sv {

class Collider2D;
class Rigidbody2D;
struct World2DImpl;

class PhysicsWorld2D final : public EngineSubsystem {
 public:
  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  void PhysicsStep(float dt) override;
  int order() const override { return 10; }

  Vec2 gravity() const;
  // Takes effect at the next step; wakes every body so resting ones feel it too.
  void SetGravity(Vec2 gravity);
  // Bodies in the simulation now (one per rigid body, one per object of static colliders).
  int bodyCount() const;

  // Called by the components when they are created.
  void Add(Rigidbody2D& body);
  void Add(Collider2D& collider);

 private:
  std::unique_ptr<World2DImpl> impl_;
};

enum class BodyType2D { Dynamic, Kinematic, Static };
SV_ENUM_NAMES(BodyType2D, "Dynamic", "Kinematic", "Static")

// Moves its object (and the colliders on it and its children) by physics. The plain fields are
// read at every step.
class Rigidbody2D final : public Component {
  SV_COMPONENT(Rigidbody2D)
 public:
  BodyType2D bodyType = BodyType2D::Dynamic;
  float gravityScale = 1;         // multiplies the world's gravity
  float mass = 1;                 // the colliders' shapes give the inertia; <= 0: from densities
  float linearDamping = 0;        // velocity lost per second, as a rate
  float angularDamping = 0.05f;
  bool fixedRotation = false;     // never rotates
  bool simulated = true;          // false: out of the world, as if hidden (velocity is kept)

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // A force at the centre of mass during the next step.
  void AddForce(Vec2 force);
  // An impulse at the centre of mass: the velocity changes by impulse / mass at once (dynamic
  // bodies only; the mass field counts at once too).
  void AddImpulse(Vec2 impulse);
  // Reaches `position` / `degrees` by the end of the next step by moving there (not teleporting),
  // so a kinematic body pushes and touches what lies on its way. Meant for kinematic bodies. The
  // rotation is an orientation, reached the shorter way round; Box2D moves a body at most 2 units
  // and a quarter turn a step. The touches at the reached pose are reported in that step.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  bool isAwake() const;
  void WakeUp();
  // Whether the body is in the world now (false before the first step and while hidden).
  bool hasBody() const { return body_ != nullptr; }

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;

 private:
  friend struct World2DImpl;
  b2Body* body_ = nullptr;
  // Kept while there is no body and handed to the next one.
  Vec2 velocity_;
  float angularVelocity_ = 0;
  Vec2 pendingForce_;
  std::optional<Vec2> movePosition_;
  std::optional<float> moveRotation_;
};

// A 2D shape on an object, in the object's local units (scaled by its world scale). Without a
// rigid body on its object or a parent it is a static body of its own object.
class Collider2D : public Component {
 public:
  bool isTrigger = false;   // senses overlaps (trigger hooks) and never pushes
  Vec2 offset;              // centre of the shape in the object's local units
  float density = 1;        // used for the inertia (and the mass when the body's mass <= 0)
  float friction = 0.4f;
  float bounciness = 0;     // restitution, 0..1

  // The rigid body this collider moves with (on its object or the nearest parent), or nullptr.
  Rigidbody2D* attachedRigidbody() const;

  void OnCreate() override;

 protected:
  void InspectCommon(FieldVisitor& v);
};

class BoxCollider2D final : public Collider2D {
  SV_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{1, 1};
  void Inspect(FieldVisitor& v) override;
};

class CircleCollider2D final : public Collider2D {
  SV_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;  // scaled by the larger of the object's x and y scale
  void Inspect(FieldVisitor& v) override;
};

// A convex polygon: the convex hull of 3 to 8 points (a shape with more points or no area is left
// out of the world).
class PolygonCollider2D final : public Collider2D {
  SV_COMPONENT(PolygonCollider2D)
 public:
  std::vector<Vec2> points;  // local units, added to `offset`
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
