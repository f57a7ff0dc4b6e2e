/*
 * Runs small scenes through the 2D physics and checks what comes back: positions, turns and speeds
 * on the objects, and the contact hooks that recorders hear. A test makes its own engine, adds
 * bodies and colliders to objects and steps frames; the changes it makes between steps have to
 * reach the physics world by themselves. A collider without a body above it is static, and one on
 * a child belongs to the nearest body above. Tolerances allow for solver rounding and contact
 * overlap, while exact comparisons are kept for values that must not move at all.
 */
#include "platform/physics2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/contact_recorder.h"
#include "platform/engine.h"

namespace sv {
namespace {

constexpr float kPi = 3.14159265f;

// A step advances the physics by a sixtieth of a second, so 60 frames are one second of motion.
void StepFrames(Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.Step();
}

// A static ground whose top is at y = 0.5.
GameObject& MakeGround(Engine& e) {
  // No Rigidbody2D is added, and a collider without one is static. The box is 1 high and centred
  // on the origin, which gives the 0.5.
  GameObject& ground = e.CreateObject("Ground");
  ground.AddComponent<BoxCollider2D>().size = {40, 1};
  return ground;
}

// The collider keeps its default size of 1 by 1, so a box at rest on MakeGround has its centre at
// 0.5 + 0.5 = 1.
GameObject& MakeBox(Engine& e, const std::string& name, Vec3 position) {
  GameObject& box = e.CreateObject(name);
  box.transform.localPosition = position;
  box.AddComponent<Rigidbody2D>();
  box.AddComponent<BoxCollider2D>();
  return box;
}

TEST(Physics2DTest, ShapesFallOntoStaticGroundAndRest) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> shape;  // adds the collider(s) to a dynamic body at y = 5
    float restY;                              // the object's height once resting
  };
  // The resting height is the ground's top, 0.5, plus the distance from the object's origin down
  // to its lowest point. The box scaled by 2 reaches 1 down and rests at 1.5. The raised circle's
  // lowest point is the origin itself, so it rests at 0.5. The box on the child reaches 1.5 down
  // and rests at 2.
  const std::vector<Case> cases = {
      {"unit box", [](GameObject& o) { o.AddComponent<BoxCollider2D>(); }, 1.0f},
      {"circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>(); }, 1.0f},
      {"box on an object scaled twice",
       [](GameObject& o) {
         o.transform.localScale = {2, 2, 1};
         o.AddComponent<BoxCollider2D>();
       },
       1.5f},
      {"circle raised by its offset",
       [](GameObject& o) { o.AddComponent<CircleCollider2D>().offset = {0, 0.5f}; }, 0.5f},
      {"triangle on its base",
       [](GameObject& o) { o.AddComponent<PolygonCollider2D>().points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}; },
       1.0f},
      {"box on a child one unit below",
       [](GameObject& o) {
         GameObject& child = o.engine().CreateObject("Foot");
         child.SetParent(&o, false);
         child.transform.localPosition = {0, -1, 0};
         // The child has no body, so this box becomes a shape of the parent's body and carries it.
         child.AddComponent<BoxCollider2D>();
       },
       2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e({}, {});
    MakeGround(e);
    GameObject& body = e.CreateObject("Body");
    // x and z are not zero, so losing either of them on the way through the physics would show.
    body.transform.localPosition = {0.25f, 5, 3};
    auto& rb = body.AddComponent<Rigidbody2D>();
    c.shape(body);
    // Three seconds: the longest fall here, 4.5 units, takes about one, and the rest is time to
    // settle.
    StepFrames(e, 180);
    EXPECT_NEAR(body.position().y, c.restY, 0.03f);
    EXPECT_NEAR(body.position().x, 0.25f, 1e-3f) << "a straight drop stays in place";
    EXPECT_EQ(body.position().z, 3) << "z is kept";
    EXPECT_LT(std::fabs(rb.velocity().y), 0.01f);
  }
}

TEST(Physics2DTest, LandingReportsOneCollisionBeginToBothObjects) {
  Engine e({}, {});
  auto& groundLog = MakeGround(e).AddComponent<ContactRecorder>();
  GameObject& box = MakeBox(e, "Box", {0, 3, 0});
  auto& boxLog = box.AddComponent<ContactRecorder>();
  StepFrames(e, 120);
  // The box goes on touching the ground for the remaining frames, so a count of 1 also shows that
  // a lasting touch is not reported again.
  EXPECT_EQ(boxLog.Count("CollisionBegin2D", "Ground"), 1);
  EXPECT_EQ(groundLog.Count("CollisionBegin2D", "Box"), 1);
  EXPECT_EQ(boxLog.Count("CollisionEnd2D") + boxLog.Count("TriggerBegin2D"), 0);
  const Contact& hit = boxLog.entries.at(0).contact;
  // The normal points towards the object that hears of the contact, so the box gets +1 and the
  // ground, further down, -1.
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f) << "the ground pushes the box up";
  EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);
  // From y = 3 to its rest at 1 the box falls 2 units and reaches about 6.3 units a second. The
  // value has to be taken before the impact is solved, as afterwards it would be near zero.
  EXPECT_LT(hit.relativeVelocity.y, -5) << "the box was falling onto the ground";
  EXPECT_NEAR(groundLog.entries.at(0).contact.normal.y, -1, 1e-4f);
}

TEST(Physics2DTest, BodySettingsAndImpulsesBeforeAndAfterTheBodyExists) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody2D&)> act;  // called before the step that is checked
    Vec2 velocity;                          // after that step
  };
  // An impulse of 4 on mass 2 gives a speed of 2. A force of 60 acts for one step, 1/60 of a
  // second, on the default mass of 1 and gives a speed of 1.
  const std::vector<Case> cases = {
      {"velocity set", [](Rigidbody2D& rb) { rb.SetVelocity({2, 1}); }, {2, 1}},
      {"impulse on mass 2", [](Rigidbody2D& rb) { rb.mass = 2; rb.AddImpulse({4, 0}); }, {2, 0}},
      {"force for one step", [](Rigidbody2D& rb) { rb.AddForce({60, 0}); }, {1, 0}},
  };
  for (const Case& c : cases)
    for (const bool bodyFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (bodyFirst ? " on a live body" : " before the first step"));
      Engine e({}, {});
      GameObject& box = MakeBox(e, "Box", {0, 0, 0});
      auto& rb = *box.GetComponent<Rigidbody2D>();
      // Without gravity, the speed after the step comes from the act alone.
      rb.gravityScale = 0;
      // The body is made in the first step. Without this step the act runs while there is none, so
      // its values have to be kept until the body is made; with it, they have to reach a live one.
      if (bodyFirst) e.Step();
      EXPECT_EQ(rb.hasBody(), bodyFirst);
      c.act(rb);
      e.Step();
      EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-4f);
      EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-4f);
    }
}

TEST(Physics2DTest, KinematicMoveReachesItsTargetInOneStepAndStops) {
  Engine e({}, {});
  GameObject& paddle = MakeBox(e, "Paddle", {0, 0, 0});
  auto& rb = *paddle.GetComponent<Rigidbody2D>();
  rb.bodyType = BodyType2D::Kinematic;
  e.Step();
  // Both targets are set before the same step and have to be reached together. The move is carried
  // out as a speed for one step, so the velocity must read zero afterwards, and the extra step at
  // the end would show a speed left behind.
  rb.MovePosition({1.5f, -0.5f});
  rb.MoveRotation(30);
  e.Step();
  EXPECT_NEAR(paddle.position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(paddle.position().y, -0.5f, 1e-4f);
  EXPECT_NEAR(paddle.rotation().EulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
  e.Step();
  EXPECT_NEAR(paddle.position().x, 1.5f, 1e-4f) << "no drift after the move";
}

// A kinematic wheel with pegs around its rim passes a sensor pointer that never moves.
struct WheelRig {
  static constexpr int kPegs = 8;
  static constexpr float kRadius = 2;
  Engine e{{}, {}};
  GameObject* wheel = nullptr;
  GameObject* pointer = nullptr;
  std::vector<ContactRecorder*> pegLogs;
  ContactRecorder* pointerLog = nullptr;

  WheelRig() {
    wheel = &e.CreateObject("Wheel");
    wheel->AddComponent<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
    for (int i = 0; i < kPegs; ++i) {
      // Half a spacing off the pointer so that no peg touches it at rest.
      const float a = (i + 0.5f) * 2 * kPi / kPegs + kPi / 2;
      GameObject& peg = e.CreateObject("Peg" + std::to_string(i));
      peg.SetParent(wheel, false);
      peg.transform.localPosition = {kRadius * std::cos(a), kRadius * std::sin(a), 0};
      // The pegs have no body of their own, so their circles belong to the wheel's body. The hooks
      // must still reach the recorder of the peg that was touched and not just the wheel.
      peg.AddComponent<CircleCollider2D>().radius = 0.1f;
      pegLogs.push_back(&peg.AddComponent<ContactRecorder>());
    }
    pointer = &e.CreateObject("Pointer");
    pointer->transform.localPosition = {0, kRadius, 0};
    // The pointer is a dynamic body with its gravity off, so nothing has to hold it in place.
    pointer->AddComponent<Rigidbody2D>().gravityScale = 0;
    auto& sensor = pointer->AddComponent<BoxCollider2D>();
    sensor.size = {0.1f, 0.4f};
    sensor.isTrigger = true;
    pointerLog = &pointer->AddComponent<ContactRecorder>();
  }
};

TEST(Physics2DTest, TurningKinematicWheelReportsEveryPegPassingTheSensorPointer) {
  struct Case {
    const char* name;
    std::function<void(WheelRig&, float degrees)> turn;
  };
  const std::vector<Case> cases = {
      {"rotation set on the object",
       [](WheelRig& w, float deg) { w.wheel->SetRotation(Quat::AxisAngle({0, 0, 1}, deg)); }},
      {"MoveRotation", [](WheelRig& w, float deg) { w.wheel->GetComponent<Rigidbody2D>()->MoveRotation(deg); }},
  };
  // The two ways of turning are compared at the end, so the steps have to be kept beyond the life
  // of each rig.
  std::vector<std::vector<int>> touchFrames;  // per case: the step of each of the pointer's hooks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WheelRig w;
    StepFrames(w.e, 60);  // both bodies idle long enough to fall asleep
    // Starting from sleep is the point: turning the wheel has to bring contacts about although
    // both bodies had come to rest.
    ASSERT_FALSE(w.pointer->GetComponent<Rigidbody2D>()->isAwake());
    ASSERT_TRUE(w.pointerLog->entries.empty());
    constexpr int kFrames = 240;
    touchFrames.emplace_back();
    for (int f = 1; f <= kFrames; ++f) {
      // A step turns the wheel by 1.5 degrees clockwise and moves a peg by about 0.05 units. Peg
      // and pointer overlap over a stretch of about 0.3, so a peg cannot jump past the pointer
      // between two steps.
      c.turn(w, -360.0f * f / kFrames);
      w.e.Step();
      // resize fills only the added places, so each hook keeps the number of the step in which it
      // appeared, and a step without hooks adds nothing.
      touchFrames.back().resize(w.pointerLog->entries.size(), f);
    }
    StepFrames(w.e, 2);
    // The pegs are far enough apart to touch one at a time, so begin and end alternate in the
    // pointer's log. Peg i has its begin at index 2 * i, which the check of the order below relies
    // on.
    EXPECT_EQ(w.pointerLog->Count("TriggerBegin2D"), WheelRig::kPegs);
    EXPECT_EQ(w.pointerLog->Count("TriggerEnd2D"), WheelRig::kPegs);
    EXPECT_EQ(w.pointerLog->Count("CollisionBegin2D"), 0) << "a sensor pointer gives trigger hooks";
    for (int i = 0; i < WheelRig::kPegs; ++i) {
      EXPECT_EQ(w.pegLogs[i]->Count("TriggerBegin2D", "Pointer"), 1) << "peg " << i;
      EXPECT_EQ(w.pegLogs[i]->Count("TriggerEnd2D", "Pointer"), 1) << "peg " << i;
    }
    // Pegs pass in order: the wheel turns clockwise and peg 0 is the first one left of the top.
    for (int i = 0; i < WheelRig::kPegs; ++i)
      EXPECT_EQ(w.pointerLog->entries.at(2 * i).other, "Peg" + std::to_string(i));
    EXPECT_EQ(w.pointer->position().x, 0) << "the pointer never moves";
    EXPECT_EQ(w.pointer->position().y, WheelRig::kRadius);
  }
  EXPECT_EQ(touchFrames[1], touchFrames[0]) << "a move reports its touches in the step that makes it";
}

// The body's angle counts whole turns; a target rotation is an orientation, reached the shorter
// way round (Box2D would cut a longer turn to a quarter turn a step).
TEST(Physics2DTest, KinematicMoveRotationTurnsTheShorterWayRound) {
  struct Case {
    float start;    // the object's rotation before the body is made
    float turnsBy;  // degrees of MoveRotation steps of 10 before the checked one
    float target;
    float reached;  // the object's rotation read back in [0, 360)
  };
  // From 350 to 370 is 20 degrees forward, since 370 is the same orientation as 10, and not 340
  // back. After 720 degrees of turning, the body's angle holds two whole turns, and target 5 has
  // to add 5 instead of unwinding 715. From 180 to -170 is 10 forward, read back as 190.
  for (Case c : {Case{350, 0, 370, 10}, Case{10, 0, -10, 350}, Case{0, 720, 5, 5}, Case{0, -720, 5, 5},
                 Case{180, 0, -170, 190}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " by " << c.turnsBy << " to " << c.target);
    Engine e({}, {});
    GameObject& wheel = MakeBox(e, "Wheel", {0, 0, 0});
    auto& rb = *wheel.GetComponent<Rigidbody2D>();
    rb.bodyType = BodyType2D::Kinematic;
    wheel.SetRotation(Quat::AxisAngle({0, 0, 1}, c.start));
    e.Step();
    const float step = c.turnsBy < 0 ? -10.0f : 10.0f;
    // Steps of 10 degrees stay well below half a turn, so the shorter way is the intended one and
    // the whole turns add up. With turnsBy 0 the loop does not run, as 10 is already greater than
    // 0.
    for (float turned = step; std::fabs(turned) <= std::fabs(c.turnsBy); turned += step) {
      rb.MoveRotation(c.start + turned);
      e.Step();
    }
    rb.MoveRotation(c.target);
    e.Step();
    float z = wheel.rotation().EulerAngles().z;
    // The angle can come back as a negative value, such as -10 for 350, so it is brought into the
    // range of the table.
    if (z < 0) z += 360;
    EXPECT_NEAR(z, c.reached, 1e-2f);
    EXPECT_EQ(rb.angularVelocity(), 0) << "the move's speed lasts its step only";
  }
}

// A peg two levels below a kinematic body, halfway between two sensor pointers: each change of
// what the peg's shape is made from reaches the world and brings the peg onto one of them.
TEST(Physics2DTest, ChildColliderFollowsEveryChangeOfWhatItsShapeIsMadeFrom) {
  struct Rig {
    // The engine has to be declared first, because the references below are set from it in the
    // order of declaration.
    Engine e{{}, {}};
    GameObject& wheel = e.CreateObject("Wheel");
    GameObject& arm = e.CreateObject("Arm");
    GameObject& peg = e.CreateObject("Peg");
    CircleCollider2D* circle = nullptr;
    ContactRecorder* above = nullptr;
    ContactRecorder* below = nullptr;
    Rig() {
      wheel.AddComponent<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
      arm.SetParent(&wheel, false);
      peg.SetParent(&arm, false);
      // The peg's centre is at y = 1, with the pointers at 3 and -1. All radii are 0.25, so a gap
      // of 1.5 is left on both sides.
      peg.transform.localPosition = {0, 1, 0};
      circle = &peg.AddComponent<CircleCollider2D>();
      circle->radius = 0.25f;
      above = &Pointer("Above", 3);
      below = &Pointer("Below", -1);
    }
    ContactRecorder& Pointer(const std::string& name, float y) {
      GameObject& pointer = e.CreateObject(name);
      pointer.transform.localPosition = {0, y, 0};
      pointer.AddComponent<Rigidbody2D>().gravityScale = 0;
      auto& sensor = pointer.AddComponent<CircleCollider2D>();
      sensor.radius = 0.25f;
      sensor.isTrigger = true;
      return pointer.AddComponent<ContactRecorder>();
    }
  };
  struct Case {
    const char* change;
    std::function<void(Rig&)> apply;
    bool above, below;
  };
  const Quat halfTurnAboutZ = Quat::AxisAngle({0, 0, 1}, 180);
  // Each change puts the peg's centre at 3 or -1, or makes the peg reach there. Moving the arm by
  // 2 gives 1 + 2 = 3, scaling by 3 gives 1 * 3 = 3, and half a turn gives -1. The tilt about x
  // also turns y = 1 into -1, although the physics has no such axis. With radius 2 the circle
  // spans -1 to 3 and touches both.
  const std::vector<Case> cases = {
      {"the peg's own position", [](Rig& r) { r.peg.transform.localPosition = {0, 3, 0}; }, true, false},
      {"the arm's position", [](Rig& r) { r.arm.transform.localPosition = {0, 2, 0}; }, true, false},
      {"the arm's scale", [](Rig& r) { r.arm.transform.localScale = {3, 3, 1}; }, true, false},
      {"the body's scale", [](Rig& r) { r.wheel.transform.localScale = {3, 3, 1}; }, true, false},
      {"the arm's turn", [&](Rig& r) { r.arm.transform.localRotation = halfTurnAboutZ; }, false, true},
      {"the body's turn about z", [&](Rig& r) { r.wheel.SetRotation(halfTurnAboutZ); }, false, true},
      {"the body's tilt about x", [](Rig& r) { r.wheel.SetRotation(Quat::AxisAngle({1, 0, 0}, 180)); }, false, true},
      {"the collider's offset", [](Rig& r) { r.circle->offset = {0, 2}; }, true, false},
      {"the collider's radius", [](Rig& r) { r.circle->radius = 2; }, true, true},
      {"a rising body of the arm's own", [](Rig& r) { r.arm.AddComponent<Rigidbody2D>().gravityScale = -30; }, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Rig r;
    StepFrames(r.e, 5);
    // With both logs empty before the change, a touch counted later has to come from it.
    ASSERT_TRUE(r.above->entries.empty() && r.below->entries.empty());
    c.apply(r);
    // Most changes act at once, but the rising body needs time. At 30 times gravity it covers the
    // gap of 1.5 in about six steps, so twelve leave room.
    StepFrames(r.e, 12);
    EXPECT_EQ(r.above->Count("TriggerBegin2D", "Peg") > 0, c.above);
    EXPECT_EQ(r.below->Count("TriggerBegin2D", "Peg") > 0, c.below);
  }
}

TEST(Physics2DTest, HiddenBodyLeavesTheWorldAndComesBackWithItsVelocity) {
  Engine e({}, {});
  GameObject& box = MakeBox(e, "Box", {0, 10, 0});
  auto& rb = *box.GetComponent<Rigidbody2D>();
  StepFrames(e, 30);
  const float vy = rb.velocity().y;
  // Half a second of falling gives about -4.9, a speed clearly different from that of a body
  // starting afresh.
  ASSERT_LT(vy, -4);
  auto& world = e.Subsystem<PhysicsWorld2D>();
  EXPECT_EQ(world.bodyCount(), 1);

  box.SetActive(false);
  StepFrames(e, 30);
  // Read while the box is already hidden, so the comparison after 30 more frames covers hidden
  // time alone.
  const float hiddenY = box.position().y;
  StepFrames(e, 30);
  EXPECT_EQ(box.position().y, hiddenY) << "a hidden body does not simulate";
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_FALSE(rb.hasBody());

  box.SetActive(true);
  e.Step();
  EXPECT_TRUE(rb.hasBody());
  EXPECT_LT(box.position().y, hiddenY);
  // The body is gone while the box is hidden, so its speed has to be carried over to the new one.
  // One step of gravity is added: about -4.905 - 0.164 = -5.07.
  EXPECT_NEAR(rb.velocity().y, vy - 9.81f / 60, 1e-3f) << "it falls on from where it left off";
}

TEST(Physics2DTest, HidingTheGroundDropsTheBoxSleepingOnIt) {
  Engine e({}, {});
  GameObject& ground = MakeGround(e);
  GameObject& box = MakeBox(e, "Box", {0, 1.2f, 0});
  auto& boxLog = box.AddComponent<ContactRecorder>();
  StepFrames(e, 120);
  // A sleeping body is not moved until something wakes it. If taking away the ground failed to do
  // so, the box would hang in the air.
  ASSERT_FALSE(box.GetComponent<Rigidbody2D>()->isAwake()) << "resting bodies sleep";
  ground.SetActive(false);
  StepFrames(e, 30);
  EXPECT_LT(box.position().y, 0) << "the box falls through where the ground was";
  EXPECT_EQ(boxLog.Count("CollisionEnd2D", "Ground"), 1);
  ground.SetActive(true);
  StepFrames(e, 2);
  // The ground has no Rigidbody2D but still counts as a body, so the 2 are the box and the ground.
  EXPECT_EQ(e.Subsystem<PhysicsWorld2D>().bodyCount(), 2) << "the ground is back";
}

TEST(Physics2DTest, DestroyingObjectsInsideAContactHookIsSafe) {
  struct Case {
    const char* name;
    bool immediate;
    bool destroyOther;  // the first to hear of the landing destroys the other one, not itself
  };
  const std::vector<Case> cases = {
      {"queued, self", false, false},
      {"queued, other", false, true},
      {"immediate, self", true, false},
      {"immediate, other", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e({}, {});
    int heard = 0;  // landing hooks of the box/ground pair; counted here as recorders may die
    bool destroyed = false;
    // The parameter is gone once hook returns, so the inner callback keeps a pointer to the
    // object. It shares heard and destroyed by reference with the other recorder's callback, which
    // is how both hooks count into one total.
    auto hook = [&, c](GameObject& self) {
      return [&, c, self = &self](const std::string&, const Contact& contact) {
        // The neighbour lands on the ground as well, and the ground's recorder hears of it; that
        // landing must not be counted.
        if (contact.other->name() != "Box" && contact.other->name() != "Ground") return;
        EXPECT_FALSE(contact.other->destroyed());
        ++heard;
        if (destroyed) return;
        // Set before the call, so that the second hook of the pair returns early. In a queued case
        // it would otherwise destroy the other object too, and neither would be left.
        destroyed = true;
        GameObject& target = c.destroyOther ? *contact.other : *self;
        // An immediate destroy takes the object away while the landing is still being reported, so
        // the partner's hook is not called and heard stays at 1. A queued one leaves both objects
        // in place for now, and both hear of it.
        if (c.immediate) e.DestroyImmediate(target);
        else e.Destroy(target);
      };
    };
    GameObject& ground = MakeGround(e);
    ground.AddComponent<ContactRecorder>().onContact = hook(ground);
    GameObject& box = MakeBox(e, "Box", {0, 2, 0});
    box.AddComponent<ContactRecorder>().onContact = hook(box);
    MakeBox(e, "Neighbour", {3, 2, 0});
    StepFrames(e, 90);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(heard, c.immediate ? 1 : 2) << "nobody hears of a contact with an object destroyed at once";
    const bool groundLeft = e.Find("Ground") != nullptr;
    EXPECT_NE(groundLeft, e.Find("Box") != nullptr) << "exactly one of the two is gone";
    GameObject* neighbour = e.Find("Neighbour");
    ASSERT_NE(neighbour, nullptr);
    if (groundLeft) {
      EXPECT_NEAR(neighbour->position().y, 1.0f, 0.03f);
    } else {
      EXPECT_LT(neighbour->position().y, 0) << "the world goes on without the ground";
      // The box may be read in this branch alone: the ground is gone, so the box is the one left.
      // In the other branch the reference would name a destroyed object.
      EXPECT_LT(box.position().y, 0);
    }
  }
}

TEST(Physics2DTest, GravityChangeWakesRestingBodies) {
  Engine e({}, {});
  auto& world = e.Subsystem<PhysicsWorld2D>();
  EXPECT_EQ(world.gravity(), (Vec2{0, -9.81f}));
  MakeGround(e);
  GameObject& box = MakeBox(e, "Box", {0, 1.2f, 0});
  StepFrames(e, 120);
  ASSERT_FALSE(box.GetComponent<Rigidbody2D>()->isAwake());
  // Nothing touches the box itself, so the change of gravity has to wake it. Half a second of
  // rising lifts it by about 1.27 from its rest at 1, which is past the 2 checked below.
  world.SetGravity({0, 9.81f});
  StepFrames(e, 30);
  EXPECT_GT(box.position().y, 2);
  EXPECT_EQ(world.gravity(), (Vec2{0, 9.81f}));
}

TEST(Physics2DTest, SameDropInAFreshWorldGivesTheSamePoses) {
  auto run = [] {
    Engine e({}, {});
    MakeGround(e);
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 6; ++i) {
      // The boxes are shifted in turn and each is tilted 10 degrees more than the one before, so
      // they knock into each other and topple. That makes the result sensitive to the order in
      // which contacts are solved.
      GameObject& b = MakeBox(e, "Box" + std::to_string(i), {0.3f * static_cast<float>(i % 2), 2.0f + 1.1f * i, 0});
      b.SetRotation(Quat::AxisAngle({0, 0, 1}, 10.0f * static_cast<float>(i)));
      boxes.push_back(&b);
    }
    StepFrames(e, 200);
    std::vector<float> poses;
    // rotation().z is a part of the quaternion and not an angle, which is enough for comparing two
    // runs.
    for (GameObject* b : boxes) poses.insert(poses.end(), {b->position().x, b->position().y, b->rotation().z});
    return poses;
  };
  // The floats are compared exactly on purpose. State left from the first run, or an order that
  // depends on memory addresses, could show up in the last digits, where a tolerance would hide
  // it.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace sv
