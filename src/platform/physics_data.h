#pragma once
// Scene data for the physics components.
namespace sv {

class ComponentTypes;

// Registers "Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D" and
// "Rigidbody3D" (the 3D shapes are the engine's BoxCollider and SphereCollider).
void RegisterPhysicsComponents(ComponentTypes& types);

}  // namespace sv
