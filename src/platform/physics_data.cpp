/*
 * Makes the physics components available to scene data by type, with an extra check on polygon
 * colliders.
 */
#include "platform/physics_data.h"

#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/scene_builder.h"

namespace sv {

void RegisterPhysicsComponents(ComponentTypes& types) {
  types.Add<Rigidbody2D>();
  types.Add<BoxCollider2D>();
  types.Add<CircleCollider2D>();
  types.Add<PolygonCollider2D>([](PolygonCollider2D& c, const DataReader& d, SceneLinks&) {
    // Both limits are allowed: 3 and 8 points pass, while 2 or 9 are reported against "points".
    if (c.points.size() < 3 || c.points.size() > 8) d.Error("points", "a polygon needs 3 to 8 points");
  });
  types.Add<Rigidbody3D>();
}

}  // namespace sv
