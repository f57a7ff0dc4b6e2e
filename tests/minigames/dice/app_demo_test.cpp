// The dice scene's script: the tap that throws, the end of the throw, and the way back.
#include "minigames/dice/app_demo.h"

#include <gtest/gtest.h>

#include "dice_world.h"
#include "platform/rendering.h"
#include "profile/bonus_holders.h"

namespace sv::test {
namespace {

// Runs the dice scene headless through DiceWorld, feeding it pointer input and frames, and checks
// when a tap throws, what ends a throw and what leaving pays. Start loads the scene and runs its
// first frame, so it comes before any tap. The tests then read back the script's diceRolledFlag,
// the registry's dice list and its rolling flag. Back puts the payout in MemoryScore at once,
// while the change of scene shows a frame later.
TEST(AppDemo, FirstActivationSetsTheGameAreaGravityAndCamera) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  EXPECT_EQ(demo.GameAreaRect, (Rect{30, 30, 420, 740}));
  EXPECT_EQ(world.engine().Subsystem<PhysicsWorld3D>().gravity(), (Vec3{0, -60, 0}));
  ASSERT_TRUE(demo.Cameraa);
  EXPECT_EQ(demo.Cameraa->name(), "camera");
  EXPECT_EQ(demo.Cameraa->GetComponent<Camera>()->aspect, 0.5859375f);
  EXPECT_FALSE(world.registry().rolling);  // true at process start, cleared by the launcher
}

TEST(AppDemo, PointInRectIncludesTheEdges) {
  const Rect r{30, 30, 420, 740};
  struct Case {
    Vec2 p;
    bool inside;
  };
  // The rectangle is a corner and a size, so its far corner is 30 + 420 = 450 by 30 + 740 = 770.
  // The corners count as inside; 29.9 and 770.1 are just past an edge.
  const Case cases[] = {{{30, 30}, true},  {{450, 770}, true}, {{29.9f, 400}, false},
                        {{240, 770.1f}, false}, {{240, 400}, true}, {{0, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(AppDemo::PointInRect(c.p, r), c.inside) << c.p.x << "," << c.p.y;
}

TEST(AppDemo, GuiMousePositionIsInCameraPixelsAndHidesThePrompt) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  world.engine().input().QueuePointerMove({123, 456});
  world.Frames(1);
  // Reading the position is also what hides the prompt, so it must be showing just before the call
  // or the last check would prove nothing.
  ASSERT_TRUE(demo.TapHereText->activeSelf());
  const Vec2 p = demo.GuiMousePosition();
  EXPECT_NEAR(p.x, 123, 1e-3f);
  EXPECT_NEAR(p.y, 456, 1e-3f);
  EXPECT_FALSE(demo.TapHereText->activeSelf());
}

TEST(AppDemo, OnlyATapInsideTheGameAreaBeforeTheThrowThrows) {
  struct Case {
    const char* what;
    Vec2 tap;
    bool throws;
  };
  const Case cases[] = {{"the middle of the table", {240, 400}, true},
                        {"the game area's lower right corner", {450, 770}, true},
                        {"the left margin", {10, 400}, false},
                        {"the bottom margin", {240, 790}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, because a throw leaves diceRolledFlag set and dice in the
    // registry.
    DiceWorld world;
    AppDemo& demo = world.Start();
    world.Tap(c.tap);
    EXPECT_EQ(demo.diceRolledFlag, c.throws);
    EXPECT_EQ(world.registry().allDice.size(), c.throws ? 2u : 0u);
    EXPECT_EQ(world.registry().rolling, c.throws);
  }
}

TEST(AppDemo, TapsWhileTheDiceMoveAndAfterTheThrowDoNothing) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  world.Tap({240, 400});
  std::vector<GameObject*> thrown;
  // The objects are remembered because a count of two alone would not tell a second pair from the
  // first.
  for (const RollingDie& d : world.registry().allDice) thrown.push_back(d.gameObject.get());
  world.Frames(30);
  world.Tap({200, 300});  // while they move
  world.RunUntilRested(600);
  world.Tap({240, 400});  // after the throw
  world.Frames(5);
  ASSERT_EQ(world.registry().allDice.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(world.registry().allDice[i].gameObject.get(), thrown[i]);
  EXPECT_TRUE(demo.diceRolledFlag);
}

TEST(AppDemo, ATapOnTheBackButtonLeavesWithoutThrowing) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  GameObject& back = *world.engine().Find("Back");
  const Vec3 screen = world.engine().MainCamera()->WorldToScreenPoint(back.position());
  // The button lies inside the game area, so the rectangle test alone would let this tap throw.
  ASSERT_TRUE(AppDemo::PointInRect({screen.x, screen.y}, demo.GameAreaRect));
  // A nonzero amount to start from, so that the 0 at the end shows that leaving wrote the payout.
  MemoryScore::coins(world.engine()) = 5;
  // Down and up are queued apart, not through Tap, so the flag can be read while the pointer is
  // still down.
  world.engine().input().QueuePointerDown({screen.x, screen.y});
  world.Frames(1);
  EXPECT_FALSE(demo.diceRolledFlag);
  world.engine().input().QueuePointerUp({screen.x, screen.y});
  world.Frames(1);
  EXPECT_TRUE(world.registry().allDice.empty());
  EXPECT_EQ(MemoryScore::coins(world.engine()), 0);
}

TEST(AppDemo, WhenTheDiceRestTheWinSoundPlaysOnceAndTheScoreShows) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  world.Tap({240, 400});
  EXPECT_TRUE(demo.canPlayWinAudio);
  EXPECT_FALSE(demo.endText->activeSelf());
  world.RunUntilRested(600);
  // The dice read their faces on the frame after the last one moved, so the score needs frames
  // beyond the end of the roll.
  world.Frames(2);
  EXPECT_FALSE(demo.canPlayWinAudio);
  EXPECT_FALSE(demo.TapHereText->activeSelf());
  EXPECT_TRUE(demo.endText->activeSelf());
  EXPECT_FALSE(demo.startText->activeSelf());
  // Each pip counts 1000, so two dice showing faces give 2000 to 12000.
  const int32_t value = Dice::Value(world.engine(), "");
  EXPECT_GE(value, 2000);
  EXPECT_LE(value, 12000);
  EXPECT_EQ(demo.scoreText->text, std::to_string(value));
}

TEST(AppDemo, BackPaysThisVisitsDiceRestoresGravityAndReturnsToTheSlot) {
  struct Case {
    const char* what;
    bool throwFirst;
    float paid;
  };
  // Dice showing 3 and 4 pay 7000; a visit without a throw pays 0 even though the registry still
  // holds an earlier visit's dice.
  const Case cases[] = {{"a throw of 3 and 4", true, 7000}, {"no throw in this visit", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiceWorld world;
    AppDemo& earlier = world.Start();
    world.Tap({240, 400});
    world.RunUntilRested(600);
    earlier.diceRolledFlag = c.throwFirst;  // as a new visit with the old registry when false
    auto& dice = world.registry().allDice;
    ASSERT_EQ(dice.size(), 2u);
    // The faces are set by hand after the dice rest, and no frame runs before Back that could read
    // them again: (3 + 4) * 1000 = 7000.
    dice[0].die->value = 3;
    dice[1].die->value = 4;
    earlier.Back();
    EXPECT_EQ(MemoryScore::coins(world.engine()), c.paid);
    EXPECT_EQ(world.engine().Subsystem<PhysicsWorld3D>().gravity(), (Vec3{0, -9.81f, 0}));
    world.Frames(1);
    EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  }
}

// The throw is the player's: "Back" while the dice roll is refused; once they rest it pays them.
TEST(AppDemo, BackIsRefusedWhileTheDiceRollAndPaysTheThrowOnceTheyRest) {
  DiceWorld world;
  AppDemo& demo = world.Start();
  world.Tap({240, 400});
  world.Frames(20);
  ASSERT_TRUE(world.registry().rolling);
  demo.Back();
  // This frame gives a wrongly accepted Back the time to change the scene.
  world.Frames(1);
  EXPECT_EQ(world.engine().sceneName(), "demoDice") << "still at the table";
  EXPECT_EQ(MemoryScore::coins(world.engine()), 0.0f);
  world.RunUntilRested(600);
  // The value is read before Back, while the dice scene is still loaded.
  const float value = static_cast<float>(Dice::Value(world.engine(), ""));
  EXPECT_GT(value, 0.0f);
  demo.Back();
  EXPECT_EQ(MemoryScore::coins(world.engine()), value);
  world.Frames(1);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
}

TEST(AppDemo, AStillDieStopsRollingAfterAFewQuietFramesAtTheThreshold) {
  struct Case {
    Vec3 velocity, spin;
    bool rolling;
  };
  // For sliding and for spinning alike, the threshold lies between 0.31 and 0.32.
  const Case cases[] = {{{0.31f, 0, 0}, {}, false}, {{0.32f, 0, 0}, {}, true},
                        {{}, {0, 0.31f, 0}, false}, {{}, {0, 0.32f, 0}, true}};
  for (const Case& c : cases) {
    DiceWorld world;
    world.Start();
    Engine& e = world.engine();
    GameObject* die = Dice::MakeDie(e, "d6", {0, 8, 0}, {}, {3, 3, 3}, "");
    ASSERT_NE(die, nullptr);
    auto& body = *die->GetComponent<Rigidbody3D>();
    // Without gravity and drag the speed set below stays as it is; otherwise the die would drift
    // across the threshold during the 20 frames.
    body.useGravity = false;
    body.drag = body.angularDrag = 0;
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    world.Frames(20);
    EXPECT_EQ(die->GetComponent<Die>()->rolling(), c.rolling) << c.velocity.x << " " << c.spin.y;
  }
}

}  // namespace
}  // namespace sv::test
