// Physics components from scene data: every field read, mistakes named, bodies that work.
#include "platform/physics_data.h"

#include <gtest/gtest.h>

#include "platform/collider3d.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/scene_builder.h"
#include "support/engine_world.h"

namespace sv {
namespace {

// Gives each test or case its own engine, component registry and error list, so nothing carries
// over. Several objects may be built in one DataWorld; they share the engine, and their errors
// pile up in the same list.
struct DataWorld {
  DataWorld() { RegisterPlatformComponents(types); }
  GameObject& Build(const nlohmann::json& object) {
    // The order matters: links are gathered while BuildObject runs and resolved once the object
    // exists. The reader gets the address of the shared error list, so mistakes in the data end up
    // there for the test to inspect.
    SceneLinks links(engine);
    DataReader reader(object, "physics.json", "objects[0]", &errors);
    GameObject& built = BuildObject(engine, reader, types, links);
    links.Resolve();
    return built;
  }
  // Declared before engine because engine is a reference taken from it; members are initialised in
  // declaration order.
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  Engine& engine = world.engine();
  ComponentTypes types;
  DataErrors errors;
};

TEST(PhysicsDataTest, EveryFieldIsReadFromTheScene) {
  DataWorld w;
  GameObject& symbol = w.Build(nlohmann::json::parse(R"({"name": "Symbol", "position": [0, 4, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 15, "mass": 2, "linearDamping": 0.5,
       "angularDamping": 1, "fixedRotation": true, "simulated": false},
      {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true, "density": 2,
       "friction": 0.1, "bounciness": 0.3},
      {"type": "CircleCollider2D", "radius": 0.25, "enabled": false},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]})"));
  GameObject& die = w.Build(nlohmann::json::parse(R"({"name": "Die", "components": [
      {"type": "BoxCollider"},
      {"type": "Rigidbody3D", "mass": 3, "isKinematic": true, "useGravity": false, "drag": 0.2,
       "angularDrag": 0.3, "maxAngularSpeed": 20, "friction": 0.9, "bounciness": 0.4,
       "sleepThreshold": 0.1, "sleepAngularThreshold": 0.2}]})"));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(w.errors.empty()) << w.errors.all().front().ToString();

  const auto& rb = *symbol.GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb.bodyType, BodyType2D::Kinematic);
  EXPECT_EQ(rb.gravityScale, 15);
  EXPECT_EQ(rb.mass, 2);
  EXPECT_EQ(rb.linearDamping, 0.5f);
  EXPECT_EQ(rb.angularDamping, 1);
  EXPECT_TRUE(rb.fixedRotation);
  EXPECT_FALSE(rb.simulated);
  const auto& box = *symbol.GetComponent<BoxCollider2D>();
  EXPECT_EQ(box.size, (Vec2{2, 3}));
  EXPECT_EQ(box.offset, (Vec2{0.5f, 0}));
  EXPECT_TRUE(box.isTrigger);
  EXPECT_EQ(box.density, 2);
  // No float holds 0.1 exactly, yet exact equality works: the parsed number narrowed to float is
  // the same value as the literal 0.1f.
  EXPECT_EQ(box.friction, 0.1f);
  EXPECT_EQ(box.bounciness, 0.3f);
  EXPECT_EQ(symbol.GetComponent<CircleCollider2D>()->radius, 0.25f);
  EXPECT_FALSE(symbol.GetComponent<CircleCollider2D>()->enabled);
  EXPECT_EQ(symbol.GetComponent<PolygonCollider2D>()->points.size(), 3u);

  const auto& body = *die.GetComponent<Rigidbody3D>();
  EXPECT_EQ(body.mass, 3);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(body.useGravity);
  EXPECT_EQ(body.drag, 0.2f);
  EXPECT_EQ(body.angularDrag, 0.3f);
  EXPECT_EQ(body.maxAngularSpeed, 20);
  EXPECT_EQ(body.friction, 0.9f);
  EXPECT_EQ(body.bounciness, 0.4f);
  EXPECT_EQ(body.sleepThreshold, 0.1f);
  EXPECT_EQ(body.sleepAngularThreshold, 0.2f);
}

TEST(PhysicsDataTest, BodiesBuiltFromDataSimulate) {
  DataWorld w;
  // The door has no Rigidbody2D, so it stays put. Its box is 1 high and centred on y 0, which puts
  // its top at 0.5; the circle states no radius, and the expected height of 1.0 is that top plus a
  // radius of 0.5.
  w.Build(nlohmann::json::parse(R"({"name": "Door", "components": [{"type": "BoxCollider2D", "size": [10, 1]}]})"));
  GameObject& symbol = w.Build(nlohmann::json::parse(R"({"name": "Symbol", "position": [0, 3, 0], "components": [
      {"type": "Rigidbody2D", "gravityScale": 2, "fixedRotation": true}, {"type": "CircleCollider2D"}]})"));
  for (int i = 0; i < 120; ++i) w.engine.Step();
  EXPECT_NEAR(symbol.position().y, 1.0f, 0.03f) << "it fell onto the door and rests there";
}

TEST(PhysicsDataTest, MistakesAreNamedDataErrors) {
  struct Case {
    const char* name;
    const char* component;
    const char* key;
  };
  // Every component is wrong in exactly one way, because the loop demands exactly one error from
  // each.
  const Case cases[] = {
      {"unknown body type", R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "bodyType"},
      {"polygon of two points", R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1]]})", "points"},
      {"polygon point not a pair", R"({"type": "PolygonCollider2D", "points": [[0, 0, 0], [1, 1], [0, 1]]})",
       "points"},
      {"size as text", R"({"type": "BoxCollider2D", "size": "big"})", "size"},
      {"misspelt field", R"({"type": "Rigidbody3D", "mas": 2})", "mas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps the count at one; a shared error list would still hold the
    // earlier cases' mistakes.
    DataWorld w;
    // The inner braces wrap the parsed component in a one-element array, the form a scene's
    // component list has.
    nlohmann::json object = {{"name", "Thing"}, {"components", {nlohmann::json::parse(c.component)}}};
    w.Build(object);
    // Also guards the index 0 below: ASSERT leaves the test when the list is empty.
    ASSERT_EQ(w.errors.all().size(), 1u);
    EXPECT_NE(w.errors.all()[0].key.find(c.key), std::string::npos) << w.errors.all()[0].ToString();
  }
}

}  // namespace
}  // namespace sv
