// The launcher, the registry's operations and the die builder, in the dice scene.
#include "minigames/dice/dice.h"

#include <gtest/gtest.h>

#include "dice_world.h"
#include "minigames/dice/dice_resources.h"
#include "platform/rendering.h"

namespace sv::test {
namespace {

TEST(Dice, QueuedDiceLeaveOneEveryRollSpeed) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  Dice& dice = *e.Find("DiceGame")->GetComponent<Dice>();
  // Starting the timer at zero makes the first die wait a full interval too, so both launches can
  // be held to the same bounds.
  dice.rollTime = 0;
  Dice::Roll(e, "2d6", "d6-red-dots", {0, 7, -11}, {0, -10, 20});
  ASSERT_EQ(world.registry().rollQueue.size(), 2u);
  std::vector<float> launched;  // rollTime just before each launch
  // The cap of 60 frames ends the loop even if no die is ever released; the size check after it
  // then reports the failure.
  for (int frame = 1; frame <= 60 && launched.size() < 2; ++frame) {
    const size_t queued = world.registry().rollQueue.size();
    // This is the value the timer reaches in the coming step. It is worked out beforehand because
    // a launch restarts the timer, so reading it afterwards would lose the time waited.
    const float before = dice.rollTime + e.deltaTime();
    world.Frames(1);
    if (world.registry().rollQueue.size() < queued) launched.push_back(before);
  }
  ASSERT_EQ(launched.size(), 2u);
  for (float t : launched) {
    // A die leaves on the first frame past 0.25, so the overshoot is at most one frame. The factor
    // 1.01 leaves room for float rounding.
    EXPECT_GT(t, 0.25f);
    EXPECT_LT(t, 0.25f + e.deltaTime() * 1.01f);
  }
  for (Die* die : world.Dice()) EXPECT_TRUE(die->gameObject().activeSelf());
}

TEST(Dice, ValueSumsTheDiceOfATypeTimesAThousand) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  Dice::Roll(e, "2d6", "d6-red-dots", {0, 7, -11}, {});
  Dice::Roll(e, "d10", "", {0, 7, -11}, {});
  auto& all = world.registry().allDice;
  ASSERT_EQ(all.size(), 3u);
  // The values are written by hand and no frame runs before they are summed, so the dice have no
  // chance to read themselves. The order follows the two Roll calls: both d6 first, then the d10.
  all[0].die->value = 3;
  all[1].die->value = 4;
  all[2].die->value = 9;
  struct Case {
    const char* type;
    int32_t value;
  };
  // The d6 give (3 + 4) * 1000 = 7000 and the d10 gives 9 * 1000 = 9000. An empty type takes in
  // all three dice, 16 * 1000, and a type that was not thrown sums to 0.
  const Case cases[] = {{"d6", 7000}, {"d10", 9000}, {"", 16000}, {"d8", 0}};
  for (const Case& c : cases) EXPECT_EQ(Dice::Value(e, c.type), c.value) << c.type;
}

TEST(Dice, ThrowsAsManyDiceAsTheNotationSaysNamedAfterTheirTemplate) {
  struct Case {
    const char* dice;
    size_t count;
    const char* name;
  };
  const Case cases[] = {{"2d6", 2, "d6(Clone)"}, {"d10", 1, "d10(Clone)"}, {"0d6", 0, ""}, {"2D6", 2, "d6(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dice);
    // A fresh world for each case keeps dice queued by the previous one out of the count.
    DiceWorld world;
    world.Start();
    Dice::Roll(world.engine(), c.dice, "d6-red-dots", {0, 7, -11}, {});
    const auto& queued = world.registry().rollQueue;
    ASSERT_EQ(queued.size(), c.count);
    for (const RollingDie& d : queued) {
      EXPECT_EQ(d.gameObject->name(), c.name);
      EXPECT_FALSE(d.gameObject->activeSelf());  // hidden until launched
      EXPECT_EQ(d.gameObject->transform.localScale, (Vec3{3, 3, 3}));
    }
  }
}

TEST(Dice, AMissingTemplateIsLoggedMakesNoDieAndTheThrowStillEnds) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  Dice::Roll(e, "2d8", "d6-red-dots", {0, 7, -11}, {});
  EXPECT_TRUE(world.Logged("Dice: die template not found: d8"));
  EXPECT_TRUE(world.registry().allDice.empty());
  EXPECT_TRUE(world.registry().rolling);
  // Roll marks the throw as running even though it made no die. The launcher needs frames to find
  // that nothing is waiting or moving and to end the throw; otherwise rolling would stay true.
  world.Frames(2);
  EXPECT_FALSE(world.registry().rolling);
}

TEST(Dice, MaterialsComeFromTheTypedPathThenThePlainOneAndAreCached) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  auto typed = MakeMaterial({1, 0, 0, 1});
  auto plain = MakeMaterial({0, 0, 1, 1});
  auto both = MakeMaterial({0, 1, 0, 1});
  DiceResourcesOf(e).materials["Materials/d6/d6-typed"] = typed;
  DiceResourcesOf(e).materials["Materials/d6-plain"] = plain;
  DiceResourcesOf(e).materials["Materials/D6/D6-both"] = both;  // the first part is lower-cased in the path
  DiceResourcesOf(e).materials["Materials/red"] = plain;
  struct Case {
    const char* name;
    MaterialPtr expected;
  };
  // The part before the dash picks the folder. "d6-plain" is not in Materials/d6, so the plain
  // path supplies it, and "red" has no dash and is found directly. "D6-both" is looked up as
  // Materials/d6/D6-both, which misses the entry stored under D6, and no plain entry exists
  // either.
  const Case cases[] = {{"d6-typed", typed}, {"d6-plain", plain}, {"red", plain}, {"x6-typed", nullptr},
                        {"D6-both", nullptr}, {"d6-none", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(Dice::material(e, c.name), c.expected) << c.name;
  EXPECT_TRUE(world.Logged("Dice: material not found: d6-none"));
  // Cached: a later change to the resources does not change what the name gives.
  DiceResourcesOf(e).materials["Materials/d6/d6-typed"] = plain;
  EXPECT_EQ(Dice::material(e, "d6-typed"), typed);
}

TEST(Dice, TheBuilderGivesTheCopyItsMaterialPoseAndScale) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  GameObject* die = Dice::MakeDie(e, "d6", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}, "d6-red-dots");
  ASSERT_NE(die, nullptr);
  EXPECT_EQ(die->name(), "d6(Clone)");
  EXPECT_EQ(die->position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(die->transform.localScale, (Vec3{2, 2, 2}));
  // A turn of 90 degrees about y carries the local x axis to world -z. The tolerance absorbs the
  // rounding of the rotation.
  const Vec3 x = die->TransformDirection({1, 0, 0});
  EXPECT_NEAR(x.z, -1, 1e-5f);
  const auto& materials = die->GetComponent<MeshRenderer>()->materials;
  ASSERT_EQ(materials.size(), 1u);
  // Comparing pointers works because the cache hands out the same material for the same name.
  EXPECT_EQ(materials[0], Dice::material(e, "d6-red-dots"));
  EXPECT_EQ(materials[0]->texture, "die_d6_red_dots");
  // An unknown material still gives a die, only with an empty material list, whereas an unknown
  // template gives no die at all.
  GameObject* bare = Dice::MakeDie(e, "d6", {}, {}, {3, 3, 3}, "no-such");
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->GetComponent<MeshRenderer>()->materials.empty());
  EXPECT_EQ(Dice::MakeDie(e, "d12", {}, {}, {3, 3, 3}, ""), nullptr);
}

TEST(Dice, ClearDestroysEveryThrownDieAndEmptiesTheRegistry) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  Dice::Roll(e, "2d6", "d6-red-dots", {0, 7, -11}, {0, -20, 40});
  // Twenty frames are enough for one launch but not for two, so Clear has to deal with a die in
  // motion and another still waiting in the queue.
  world.Frames(20);
  ASSERT_EQ(world.registry().rollingDice.size(), 1u);
  Dice::Clear(e);
  EXPECT_FALSE(world.registry().rolling);
  EXPECT_TRUE(world.registry().allDice.empty());
  EXPECT_TRUE(world.registry().rollQueue.empty());
  EXPECT_TRUE(world.registry().rollingDice.empty());
  // The registry is empty as soon as Clear returns; the scene objects are looked for one frame
  // later, once their destruction has gone through.
  world.Frames(1);
  EXPECT_TRUE(world.Dice().empty());
  EXPECT_EQ(e.Find("d6(Clone)"), nullptr);
}

TEST(Dice, ReRollReplacesTheDieWithOneOfTheSameType) {
  DiceWorld world;
  world.Start();
  Engine& e = world.engine();
  Dice::Roll(e, "d6", "d6-red-dots", {0, 7, -11}, {0, -20, 40});
  // This is a copy because ReRoll appends to allDice, which could leave a reference into the list
  // dangling.
  const RollingDie first = world.registry().allDice.at(0);
  first.ReRoll();
  world.Frames(1);
  EXPECT_FALSE(first.gameObject);
  // The replaced die keeps its entry although its object is gone, so the list grows to two and the
  // new die sits at index 1.
  ASSERT_EQ(world.registry().allDice.size(), 2u);
  const RollingDie& again = world.registry().allDice[1];
  EXPECT_EQ(again.name, "d6");
  EXPECT_EQ(again.mat, "d6-red-dots");
  EXPECT_EQ(again.force, first.force);
  RollingDie unnamed;
  unnamed.ReRoll();  // nothing to throw
  EXPECT_EQ(world.registry().allDice.size(), 2u);
}

}  // namespace
}  // namespace sv::test
