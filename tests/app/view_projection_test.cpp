/*
 * Checks that ViewProjection, built from a Camera, maps world points to the screen just as that
 * camera does. The camera's own WorldToScreenPoint and ScreenPointToRay serve as the reference,
 * next to a few values worked out by hand. The tests cover orthographic and perspective cameras,
 * the depth used for ordering, and the test for boxes in view. In each one the camera is set up
 * first and the projection is built from it afterwards.
 */
#include "app/view_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {
namespace {

// One camera setup for the orthographic comparison. The viewport is given in fractions of the
// screen, the screen size in pixels.
struct CameraCase {
  const char* name;
  Vec3 position;
  Vec3 euler;  // degrees
  Rect viewport;
  Vec2 screen;
};

TEST(ViewProjectionTest, MatchesTheCamerasOwnProjection) {
  const std::vector<CameraCase> cases = {
      {"straight on", {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {480, 800}},
      {"moved and rolled", {2, -1, -10}, {0, 0, 30}, {0, 0, 1, 1}, {480, 800}},
      {"tilted down at a table", {0, 8, -6}, {50, 0, 0}, {0, 0, 1, 1}, {600, 1000}},
      {"in a corner viewport", {0, 0, -10}, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}, {480, 800}},
  };
  const std::vector<Vec3> points = {{0, 0, 0}, {1.5f, -2, 0}, {-3, 4, 2}, {0.25f, 0.5f, -1}};
  for (const CameraCase& c : cases) {
    EngineConfig config;
    config.screenSize = c.screen;
    Engine engine(config, {});
    GameObject& o = engine.CreateObject("camera");
    o.SetPosition(c.position);
    o.SetRotation(Quat::Euler(c.euler.x, c.euler.y, c.euler.z));
    Camera& camera = o.AddComponent<Camera>();
    camera.viewport = c.viewport;
    const ViewProjection view(camera);
    for (const Vec3& p : points) {
      const Vec3 expected = camera.WorldToScreenPoint(p);
      const Vec2 got = view.WorldToScreen(p);
      EXPECT_NEAR(got.x, expected.x, 1e-3f) << c.name;
      EXPECT_NEAR(got.y, expected.y, 1e-3f) << c.name;
      // Depth is in world units rather than pixels, hence the tighter tolerance.
      EXPECT_NEAR(view.ToView(p).z, expected.z, 1e-4f) << c.name;
    }
    // The view is 10 units high, so a full viewport on an 800-pixel screen gives 80 pixels per
    // unit, and the corner viewport, half as high, gives 40.
    EXPECT_NEAR(view.pixelsPerUnit(), c.screen.y * c.viewport.h / 10, 1e-3f) << c.name;
  }
}

TEST(ViewProjectionTest, PerspectiveMatchesTheCameraAndItsRays) {
  Engine engine({}, {});
  GameObject& o = engine.CreateObject("camera");
  o.SetPosition({0, 1, -10});
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 60;
  const ViewProjection view(camera);
  EXPECT_TRUE(view.perspective());
  // At 10 units the visible half-height is 10 tan 30: 800 pixels over 11.547 units.
  EXPECT_NEAR(view.PixelsPerUnitAt(10), 800 / (20 * std::tan(3.14159265f / 6)), 1e-3f);
  EXPECT_NEAR(view.PixelsPerUnitAt(5), 2 * view.PixelsPerUnitAt(10), 1e-3f) << "twice as near, twice as large";
  // With the camera at z = -10, these points lie 10, 10, 6 and 16 units ahead, so the perspective
  // divide is tested at several depths.
  for (const Vec3& p : std::vector<Vec3>{{0, 1, 0}, {2, -3, 0}, {-1, 2, -4}, {0.5f, 0.5f, 6}}) {
    const Vec3 expected = camera.WorldToScreenPoint(p);
    const Vec2 got = view.WorldToScreen(p);
    EXPECT_NEAR(got.x, expected.x, 1e-2f);
    EXPECT_NEAR(got.y, expected.y, 1e-2f);
    // The ray through that screen point passes through the world point.
    const Ray ray = camera.ScreenPointToRay(got);
    const Vec3 to = p - ray.origin;
    // The cross product is zero when both vectors lie on one line. Scaling the tolerance by the
    // length of `to` bounds the angle between them, so far points are not judged more strictly
    // than near ones.
    EXPECT_NEAR(Length(Cross(to, ray.direction)), 0, 1e-3f * Length(to));
  }
  // Nearer points spread further from the centre of the screen.
  EXPECT_GT(view.WorldToScreen({2, 1, -5}).x, view.WorldToScreen({2, 1, 5}).x);
  // A point with x = 0 lies straight ahead of the camera horizontally, so it lands on the middle
  // column, 480 / 2, whatever its depth.
  EXPECT_NEAR(view.WorldToScreen({0, 1, 3}).x, 240, 1e-3f);
}

TEST(ViewProjectionTest, PerspectiveOrdersByDistanceUnlessToldToUseTheViewDirection) {
  Engine engine({}, {});
  GameObject& o = engine.CreateObject("camera");
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographic = false;
  const Vec3 offAxis{6, 0, 8}, straight{0, 0, 9};  // 10 and 9 units away, but 8 and 9 along the view
  // By distance the off-axis point is farther, since 6 and 8 give 10 against 9. The projection is
  // built anew for each check, so the second pair sees the changed sort mode.
  EXPECT_GT(ViewProjection(camera).Depth(offAxis), ViewProjection(camera).Depth(straight));
  camera.transparencySort = TransparencySort::Orthographic;
  EXPECT_LT(ViewProjection(camera).Depth(offAxis), ViewProjection(camera).Depth(straight));
}

TEST(ViewProjectionTest, SeesBoxesThatReachIntoTheViewVolume) {
  Engine engine({}, {});
  Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();  // half size 3 x 5, near 0.3
  const ViewProjection view(camera);
  struct Case {
    const char* name;
    Vec3 lo, hi;
    bool seen;
  };
  // The half width is 5 * 480 / 800 = 3, so a box starting at x = 3.1 is just outside, while one
  // from 2.5 to 3.5 still counts as seen. The near case ends at 0.2, short of the near clip at
  // 0.3.
  const std::vector<Case> cases = {
      {"inside", {-1, -1, 5}, {1, 1, 5}, true},
      {"straddling the right edge", {2.5f, 0, 5}, {3.5f, 1, 5}, true},
      {"beyond the right edge", {3.1f, 0, 5}, {4, 1, 5}, false},
      {"above the top", {0, 5.2f, 5}, {1, 6, 5}, false},
      {"in front of the near clip", {0, 0, 0}, {1, 1, 0.2f}, false},
      {"past the far clip", {0, 0, 1001}, {1, 1, 1002}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(view.Sees(c.lo, c.hi), c.seen) << c.name;
}

}  // namespace
}  // namespace sv
