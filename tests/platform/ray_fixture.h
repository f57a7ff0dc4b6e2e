#pragma once
// A bare engine with an orthographic camera 10 units in front of the origin, looking along +z,
// and boxes placed in its view: the set-up of the tests that cast rays through screen points.
#include <gtest/gtest.h>

#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv::test {

struct RayFixture : ::testing::Test {
  EngineWorld world{EngineWorld::Setup{.gameData = false}};
  Engine& engine = world.engine();
  Camera* camera = nullptr;
  void SetUp() override {
    GameObject& cam = engine.CreateObject("Cam");
    cam.transform.localPosition = {0, 0, -10};
    camera = &cam.AddComponent<Camera>();
    camera->orthographicSize = 4;
    camera->aspect = 0.6f;
  }
  GameObject& Box(const char* name, Vec3 at, Vec3 size = {1, 1, 1}) {
    GameObject& o = engine.CreateObject(name);
    o.transform.localPosition = at;
    o.AddComponent<BoxCollider>().size = size;
    return o;
  }
};

}  // namespace sv::test
