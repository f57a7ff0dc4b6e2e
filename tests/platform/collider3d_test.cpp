// Rays from a camera through screen points against 3D colliders.
#include "platform/collider3d.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "ray_fixture.h"

namespace sv {
namespace {

using test::RayFixture;

// The view is orthographic, so a ray starts at the point's own x and y and runs straight along z.
// Screen y grows downwards at 100 pixels a unit: world y 4 maps to 0, y 0 to 400.
TEST_F(RayFixture, ScreenAndWorldPointsRoundTrip) {
  const Vec3 screen = camera->WorldToScreenPoint({1.2f, -2.0f, 0});
  const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  EXPECT_NEAR(ray.origin.x, 1.2f, 1e-4f);
  EXPECT_NEAR(ray.origin.y, -2.0f, 1e-4f);
  EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
  const Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 240);
  EXPECT_FLOAT_EQ(centre.y, 400);
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 4, 0}).y, 0) << "top of the view is the top of the screen";
}

// The last case aims at the same box as the first, but its face lies farther than 5 units from the
// ray's origin. The inactive object must not be hit although its collider is still there.
TEST_F(RayFixture, RaysHitTheNearestColliderWithinTheDistance) {
  GameObject& nearBox = Box("Near", {0, 0, 0});
  Box("Far", {0, 0, 5});
  GameObject& side = Box("Side", {2, 0, 0});
  GameObject& hidden = Box("Hidden", {-2, 0, 0});
  hidden.SetActive(false);
  struct Case {
    const char* what;
    Vec3 point;
    float maxDistance;
    GameObject* expected;
  };
  const std::vector<Case> cases = {
      {"front box", {0, 0, 0}, 100, &nearBox},
      {"off to the side", {2, 0.4f, 0}, 100, &side},
      {"miss", {1, 3, 0}, 100, nullptr},
      {"hidden object", {-2, 0, 0}, 100, nullptr},
      {"too short", {0, 0, 0}, 5, nullptr},
  };
  for (const Case& c : cases) {
    const Vec3 s = camera->WorldToScreenPoint(c.point);
    const auto hit = engine.Raycast(camera->ScreenPointToRay({s.x, s.y}), c.maxDistance);
    EXPECT_EQ(hit ? hit->object : nullptr, c.expected) << c.what;
  }
}

// The box reaches half a unit towards the camera, so the ray enters at z -0.5, not at the object's
// centre.
TEST_F(RayFixture, HitNormalsPointBackAtTheRay) {
  Box("Front", {0, 0, 0});
  const Vec3 s = camera->WorldToScreenPoint({0, 0, 0});
  const auto hit = engine.Raycast(camera->ScreenPointToRay({s.x, s.y}), 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->normal, (Vec3{0, 0, -1})) << "the face towards the camera";
  EXPECT_NEAR(hit->point.z, -0.5f, 1e-5f);
}

TEST_F(RayFixture, DisabledCollidersAndScaledOrRotatedBoxes) {
  GameObject& wide = Box("Wide", {0, 0, 0}, {1, 1, 1});
  // Scale applies before rotation: the box is 4 long on x, then turned upright, so it reaches 2
  // units up but only 0.5 sideways. That is why 1.8 hits above and misses beside it.
  wide.transform.localScale = {4, 1, 1};
  wide.transform.localRotation = Quat::Euler(0, 0, 90);  // now tall instead of wide
  const auto at = [&](Vec3 p) {
    const Vec3 s = camera->WorldToScreenPoint(p);
    return engine.Raycast(camera->ScreenPointToRay({s.x, s.y}), 100).has_value();
  };
  EXPECT_TRUE(at({0, 1.8f, 0}));
  EXPECT_FALSE(at({1.8f, 0, 0}));
  // Only the collider is switched off while its object stays active, and the ray goes through the
  // centre, which the box would otherwise stop.
  wide.GetComponent<BoxCollider>()->enabled = false;
  EXPECT_FALSE(at({0, 0, 0}));
}

}  // namespace
}  // namespace sv
