/*
 * Runs the 3D physics through a whole engine and checks throws, falls, spin limits, contact hooks
 * and ray queries. Most scenes drop a die three units wide onto a table whose top is at 0, so a
 * die lying flat has its centre at 1.5. Settings and impulses are given before the step that is to
 * use them, and results are read back from the body, the object or a contact log. A fresh engine
 * is built for each case, so no state carries over from one to the next.
 */
#include "platform/physics3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/collider3d.h"
#include "platform/contact_recorder.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {
namespace {

// This is also the edge length of a die, since the default box collider is one unit wide and takes
// on the object's scale.
constexpr float kDieScale = 3;

void StepFrames(Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.Step();
}

// A thick static table whose top is at y = 0.
GameObject& MakeTable(Engine& e) {
  GameObject& table = e.CreateObject("Table");
  table.transform.localPosition = {0, -5, 0};
  table.AddComponent<BoxCollider>().size = {200, 10, 200};
  return table;
}

GameObject& MakeDie(Engine& e, Vec3 position, Vec3 euler = {}) {
  GameObject& die = e.CreateObject("Die");
  die.transform.localPosition = position;
  die.transform.localRotation = Quat::Euler(euler.x, euler.y, euler.z);
  die.transform.localScale = {kDieScale, kDieScale, kDieScale};
  die.AddComponent<BoxCollider>();
  die.AddComponent<Rigidbody3D>();
  return die;
}

// The limits apply to squared lengths, so rest means less than about 0.32 units and 0.32 radians
// per second. A single frame can pass by chance, for instance where a bounce turns round, so
// callers should ask for a run of such frames.
bool AtRest(const Rigidbody3D& rb) {
  const Vec3 v = rb.velocity(), w = rb.angularVelocity();
  return Dot(v, v) < 0.1f && Dot(w, w) < 0.1f;
}

struct Throw {
  const char* name;
  Vec3 euler;           // starting rotation, degrees
  Vec3 impulse;
  Vec3 angularImpulse;
};

const std::vector<Throw> kThrows = {
    {"gentle", {10, 20, 30}, {0, -60, -20}, {-30, -80, -10}},
    {"hard with a wild spin", {45, 0, 45}, {-40, -120, -30}, {-200, -100, -250}},
    {"flat and slow", {0, 0, 0}, {20, -90, 10}, {-5, -5, -5}},
};

struct ThrowResult {
  // It stays -1 when the die never rests long enough.
  int restFrame = -1;  // first frame of a run of kRestRun resting frames
  Vec3 position;
  Quat rotation;
};

// Throws one die onto the table under the dice game's strong gravity and runs 5 seconds.
ThrowResult RunThrow(const Throw& t) {
  constexpr int kRestRun = 10;
  Engine e({}, {});
  e.Subsystem<PhysicsWorld3D>().SetGravity({0, -60, 0});
  MakeTable(e);
  GameObject& die = MakeDie(e, {0, 8, 10}, t.euler);
  auto& rb = *die.GetComponent<Rigidbody3D>();
  rb.AddImpulse(t.impulse);
  rb.AddAngularImpulse(t.angularImpulse);
  ThrowResult result;
  int run = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    e.Step();
    run = AtRest(rb) ? run + 1 : 0;
    // The run is complete on its last frame, so the first one is found by counting back: a run
    // completed at frame 109 began at 100. The check for a negative value keeps the first run if
    // the die moves again and settles later.
    if (run == kRestRun && result.restFrame < 0) result.restFrame = frame - kRestRun + 1;
  }
  result.position = die.position();
  result.rotation = die.rotation();
  return result;
}

TEST(Physics3DTest, ThrownDieComesToRestOnAFaceAndRepeatsBitForBit) {
  for (const Throw& t : kThrows) {
    SCOPED_TRACE(t.name);
    const ThrowResult first = RunThrow(t);
    ASSERT_GE(first.restFrame, 0) << "the die never came to rest in 5 s";
    EXPECT_LT(first.restFrame, 240) << "rest within 4 s";
    EXPECT_NEAR(first.position.y, kDieScale / 2, 0.05f) << "lying on the table, not sunk into it";
    float upright = 0;
    // Each of the die's own axes is turned into world space, and the largest vertical part is
    // kept. It is 1 when a face lies flat and only about 0.71 when the die balances on an edge.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
      upright = std::max(upright, std::fabs(first.rotation.Rotate(axis).y));
    EXPECT_GT(upright, 0.999f) << "one face points up";

    const ThrowResult again = RunThrow(t);
    // Comparing the bytes is stricter than ==, which would treat 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&first.position, &again.position, sizeof(Vec3)), 0);
    EXPECT_EQ(std::memcmp(&first.rotation, &again.rotation, sizeof(Quat)), 0);
    EXPECT_EQ(first.restFrame, again.restFrame);
  }
}

TEST(Physics3DTest, GravityAndUseGravityDecideTheFall) {
  struct Case {
    const char* name;
    std::optional<Vec3> gravity;  // none: the default
    bool useGravity;
    float velocityY;  // after half a second
  };
  // Thirty steps make half a second, so the expected velocity is gravity times 0.5, for example
  // -60 * 0.5 = -30. There is no table, so nothing stops the die.
  const std::vector<Case> cases = {
      {"default", std::nullopt, true, -9.81f * 0.5f},
      {"dice gravity", Vec3{0, -60, 0}, true, -30},
      {"no gravity", Vec3{0, 0, 0}, true, 0},
      {"gravity off for the body", std::nullopt, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e({}, {});
    auto& world = e.Subsystem<PhysicsWorld3D>();
    EXPECT_EQ(world.gravity(), (Vec3{0, -9.81f, 0}));
    if (c.gravity) world.SetGravity(*c.gravity);
    auto& rb = *MakeDie(e, {0, 100, 0}).GetComponent<Rigidbody3D>();
    rb.useGravity = c.useGravity;
    StepFrames(e, 30);
    EXPECT_NEAR(rb.velocity().y, c.velocityY, 1e-3f);
  }
}

TEST(Physics3DTest, GravityChangeWakesASleepingDie) {
  Engine e({}, {});
  auto& world = e.Subsystem<PhysicsWorld3D>();
  MakeTable(e);
  // The die starts only 0.1 above its resting height, which leaves nearly all of the four seconds
  // for it to fall asleep.
  GameObject& die = MakeDie(e, {0, 1.6f, 0});
  StepFrames(e, 240);
  ASSERT_TRUE(die.GetComponent<Rigidbody3D>()->isSleeping());
  world.SetGravity({0, 20, 0});
  StepFrames(e, 30);
  // An upward pull of 20 lifts the die by about 2.5 in half a second, from 1.5 to about 4. A die
  // that stayed asleep would remain at 1.5.
  EXPECT_GT(die.position().y, 3);
}

TEST(Physics3DTest, FastSpinIsSlowedToMaxAngularSpeed) {
  struct Case {
    float maxAngularSpeed;
    Vec3 angularImpulse;
    float spin;  // |angular velocity| after a step, gravity off
  };
  // A unit box of mass 1 has an inertia of 1/6 about each axis: an impulse of 1 gives 6 rad/s.
  const Case cases[] = {{7, {0, 0.5f, 0}, 3}, {7, {0, 100, 0}, 7}, {50, {100, 0, 0}, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxAngularSpeed);
    Engine e({}, {});
    // MakeDie is not used here, because at equal mass a box three times as wide has nine times the
    // inertia and the numbers above would not hold.
    GameObject& box = e.CreateObject("Box");
    box.AddComponent<BoxCollider>();
    auto& rb = box.AddComponent<Rigidbody3D>();
    rb.useGravity = false;
    // Drag would take a little off the spin within the step and blur the comparison.
    rb.angularDrag = 0;
    rb.maxAngularSpeed = c.maxAngularSpeed;
    rb.AddAngularImpulse(c.angularImpulse);
    e.Step();
    EXPECT_NEAR(Length(rb.angularVelocity()), c.spin, 1e-3f);
  }
}

TEST(Physics3DTest, LandingAndPassingThroughATriggerReachBothObjects) {
  Engine e({}, {});
  auto& tableLog = MakeTable(e).AddComponent<ContactRecorder>();
  GameObject& zone = e.CreateObject("Zone");
  // The zone reaches from 5.5 to 6.5. The die starts with its underside at 8.5 and ends with its
  // top at 3, so it begins outside, passes right through and gives one begin and one end.
  zone.transform.localPosition = {0, 6, 0};
  auto& zoneBox = zone.AddComponent<BoxCollider>();
  zoneBox.size = {10, 1, 10};
  zoneBox.isTrigger = true;
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& die = MakeDie(e, {0, 10, 0});
  auto& dieLog = die.AddComponent<ContactRecorder>();
  StepFrames(e, 120);

  EXPECT_EQ(dieLog.Count("TriggerBegin3D", "Zone"), 1);
  EXPECT_EQ(dieLog.Count("TriggerEnd3D", "Zone"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerBegin3D", "Die"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerEnd3D", "Die"), 1);
  EXPECT_EQ(dieLog.Count("CollisionBegin3D", "Table"), 1);
  EXPECT_EQ(tableLog.Count("CollisionBegin3D", "Die"), 1);
  EXPECT_EQ(dieLog.Count("CollisionEnd3D"), 0);
  EXPECT_NEAR(die.position().y, kDieScale / 2, 0.05f) << "the trigger did not stop the die";
  // The die hears of the zone before the table, so its landing has to be looked up by hook name.
  // The table's log starts with the landing.
  for (const auto& entry : dieLog.entries)
    if (entry.hook == "CollisionBegin3D") {
      EXPECT_NEAR(entry.contact.normal.y, 1, 1e-3f) << "the table pushes the die up";
      EXPECT_LT(entry.contact.relativeVelocity.y, -1) << "the die was falling";
    }
  EXPECT_NEAR(tableLog.entries.at(0).contact.normal.y, -1, 1e-3f);
}

TEST(Physics3DTest, HiddenDieWaitsWithItsImpulseUntilShown) {
  Engine e({}, {});
  GameObject& die = MakeDie(e, {0, 10, 0});
  auto& rb = *die.GetComponent<Rigidbody3D>();
  rb.mass = 2;
  // Hiding the die before the first step means that it has never had a body when it is shown
  // below.
  die.SetActive(false);
  StepFrames(e, 10);
  EXPECT_FALSE(rb.hasBody());
  EXPECT_EQ(die.position(), (Vec3{0, 10, 0}));
  EXPECT_EQ(e.Subsystem<PhysicsWorld3D>().bodyCount(), 0);

  die.SetActive(true);
  // No step has run since the die was shown, so there is still no body to push. The impulse waits,
  // and velocity() already includes it: 6 / 2 = 3.
  rb.AddImpulse({0, 0, 6});
  EXPECT_NEAR(rb.velocity().z, 3, 1e-5f) << "the waiting impulse already counts";
  e.Step();
  EXPECT_TRUE(rb.hasBody());
  EXPECT_NEAR(rb.velocity().z, 3, 1e-4f);
  EXPECT_GT(die.position().z, 0);
  EXPECT_LT(die.position().y, 10);

  die.SetActive(false);
  e.Step();
  EXPECT_FALSE(rb.hasBody());
  EXPECT_NEAR(rb.velocity().z, 3, 1e-4f) << "the velocity is kept for the next showing";
}

TEST(Physics3DTest, DestroyingObjectsInsideAContactHookIsSafe) {
  for (const bool destroyTable : {false, true}) {
    SCOPED_TRACE(destroyTable ? "the die destroys the table" : "the die destroys itself");
    Engine e({}, {});
    MakeTable(e);
    GameObject& die = MakeDie(e, {0, 4, 0});
    // The new name keeps Find("Die") from returning this one. At ten units away it does not touch
    // the first die, so its fate shows only whether the world goes on.
    MakeDie(e, {10, 4, 0}).SetName("Other");
    die.AddComponent<ContactRecorder>().onContact = [&, destroyTable](const std::string&, const Contact& c) {
      // This runs in the middle of contact reporting, and in the first case it destroys the very
      // object whose recorder is calling it.
      e.DestroyImmediate(destroyTable ? *c.other : die);
    };
    StepFrames(e, 120);
    GameObject* other = e.Find("Other");
    ASSERT_NE(other, nullptr);
    if (destroyTable) {
      EXPECT_EQ(e.Find("Table"), nullptr);
      // The die lands after about 0.7 seconds, which leaves more than a second to fall well below
      // -5 once the table is gone.
      EXPECT_LT(die.position().y, -5) << "the die falls on where the table was";
      EXPECT_LT(other->position().y, -5);
    } else {
      EXPECT_EQ(e.Find("Die"), nullptr);
      EXPECT_NEAR(other->position().y, kDieScale / 2, 0.05f);
    }
  }
}

TEST(Physics3DTest, KinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
  Engine e({}, {});
  GameObject& pusher = e.CreateObject("Pusher");
  pusher.AddComponent<BoxCollider>();
  pusher.AddComponent<Rigidbody3D>().isKinematic = true;
  GameObject& ball = e.CreateObject("Ball");
  ball.transform.localPosition = {2, 0, 0};
  ball.AddComponent<SphereCollider>();
  auto& ballBody = ball.AddComponent<Rigidbody3D>();
  ballBody.useGravity = false;
  auto& ballLog = ball.AddComponent<ContactRecorder>();
  for (int f = 1; f <= 60; ++f) {
    // The pusher moves 0.05 a step, or 3 units per second. Its front face meets the ball when its
    // centre reaches 1, at step 20, and ends at 3.5.
    pusher.transform.localPosition = {0.05f * static_cast<float>(f), 0, 0};
    e.Step();
  }
  EXPECT_EQ(pusher.position(), (Vec3{3, 0, 0})) << "physics never moves a kinematic object";
  EXPECT_EQ(ballLog.Count("CollisionBegin3D", "Pusher"), 1);
  EXPECT_GT(ballBody.velocity().x, 1) << "the pusher shoved the ball along";
  EXPECT_GT(ball.position().x, 3.5f);
}

TEST(Physics3DTest, RaycastColliderTestsOnlyTheGivenCollider) {
  struct Case {
    const char* name;
    std::function<void(GameObject& target)> setup;
    Vec3 origin;
    float maxDistance;
    std::optional<float> distance;  // none: no hit
  };
  // The target's front face is at -5 + 0.5 = -4.5, so a ray from 10 travels 14.5, and a length of
  // 14 falls short. Doubling the scale brings the face to -4 and the distance to 14. The ray at
  // 0.6 misses a box that ends at 0.5.
  const std::vector<Case> cases = {
      {"through the box in front", [](GameObject&) {}, {0, 0, 10}, 100, 14.5f},
      {"too short", [](GameObject&) {}, {0, 0, 10}, 14, std::nullopt},
      {"beside it", [](GameObject&) {}, {0.6f, 0, 10}, 100, std::nullopt},
      {"hidden", [](GameObject& t) { t.SetActive(false); }, {0, 0, 10}, 100, std::nullopt},
      {"collider disabled", [](GameObject& t) { t.GetComponent<BoxCollider>()->enabled = false; }, {0, 0, 10},
       100, std::nullopt},
      {"scaled", [](GameObject& t) { t.transform.localScale = {2, 2, 2}; }, {0, 0, 10}, 100, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e({}, {});
    GameObject& blocker = e.CreateObject("Blocker");
    blocker.AddComponent<BoxCollider>();
    GameObject& target = e.CreateObject("Target");
    target.transform.localPosition = {0, 0, -5};
    target.AddComponent<BoxCollider>();
    target.AddComponent<Rigidbody3D>().useGravity = false;
    e.Step();
    // The change comes after the only step, so the query has to take hiding, disabling and scaling
    // into account without waiting for another one.
    c.setup(target);
    const Ray ray{c.origin, {0, 0, -1}};
    const auto hit = e.Subsystem<PhysicsWorld3D>().RaycastCollider(*target.GetComponent<BoxCollider>(), ray,
                                                                     c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) continue;
    EXPECT_EQ(hit->object, &target);
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.z, 10 - *c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, 1, 1e-5f);
    ASSERT_TRUE(e.Raycast(ray, 100).has_value());
    // The blocker's front face is at 0.5, only 9.5 from the origin, so a search of the whole scene
    // finds it first.
    EXPECT_EQ(e.Raycast(ray, 100)->object, &blocker) << "the scene-wide ray stops at the blocker";
  }
}

}  // namespace
}  // namespace sv
