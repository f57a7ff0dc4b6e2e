// The wheel in its scene: turns that end where physics says, the idle chase, the blink of the
// prize, the ticks and the skins.
#include "minigames/wheel/spin_wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "minigames/wheel/wheel_geometry.h"
#include "platform/contact_recorder.h"
#include "platform/physics2d.h"
#include "wheel_world.h"

namespace sv {
namespace {

using test::WheelWorld;

// The 360 degrees are shared by 16 slices, 22.5 each. Slice i sits at -22.5 x i, so slice 3 is at
// -67.5; both sides are normalised because the engine may give the same direction as 292.5.
// Turning the wheel forward by 22.5 x i therefore brings slice i under the pointer.
TEST(SpinWheel, IsLaidOutInSixteenSlicesOfTwentyTwoAndAHalfDegrees) {
  WheelWorld world;
  world.Start();
  SpinWheel& wheel = world.wheel();
  EXPECT_EQ(wheel.anglePerItem, 22.5f);
  ASSERT_EQ(wheel.chunkSlices.size(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    ChunkSlice& slice = *wheel.chunkSlices[i];
    EXPECT_EQ(slice.myIndex, static_cast<int32_t>(i));
    EXPECT_EQ(slice.rewardType, world.setup().rewarItem[i].rewardType);
    EXPECT_EQ(slice.valueText->text, std::to_string(world.setup().rewarItem[i].rewardQuantity));
    EXPECT_EQ(slice.iconSpRend->sprite, world.setup().rewarItem[i].rewardSprite);
    EXPECT_GE(slice.pointCollider.size(), 3u);
    const float z = slice.gameObject().transform.localRotation.EulerAngles().z;
    EXPECT_NEAR(NormalizeDegrees(z), NormalizeDegrees(-22.5f * static_cast<float>(i)), 1e-3);
  }
  EXPECT_EQ(wheel.audSource.size(), 5u);
  EXPECT_EQ(wheel.SelectedReward(), 0) << "the pointer stands over slice 0 at rest";
}

// Physics decides: after every turn the slice whose trigger the pointer entered last is the one
// the drawn angle brought under it.
TEST(SpinWheel, EveryTurnEndsOnTheDrawnSliceAndThePointerSelectsIt) {
  WheelWorld world(7);
  world.Start();
  std::set<int32_t> seen;
  // Stops as soon as all sixteen slices have come up; 120 turns is the upper bound for this seed
  // to get there.
  for (int turn = 0; turn < 120 && seen.size() < 16; ++turn) {
    SCOPED_TRACE(turn);
    // Coins and button are reset by hand before each turn, so neither the cost of earlier turns
    // nor a disabled button stands in the way of the next.
    world.manager().SetCoins(100000);
    world.manager().spinBtnPaid->interactable = true;
    world.manager().OnClickPaidSpin();
    ASSERT_TRUE(world.wheel().spinning);
    const int frames = world.FinishTurn();
    EXPECT_TRUE(frames == 300 || frames == 600) << frames << " frames: a turn lasts 5 s or 10 s";
    // randomTime is 1 or 2 and stands for blocks of 5 s, which is 300 frames at 60 a second.
    EXPECT_EQ(frames, world.wheel().randomTime * 300);
    const float angle = world.wheel().CurrentAngle();
    const float steps = angle / 22.5f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << angle << ": a multiple of 22.5 degrees";
    // Turns an angle into a slice: 67.5 / 22.5 = 3 is slice 3, and 360 gives 16, which wraps to
    // slice 0.
    const auto k = static_cast<int32_t>(std::lround(steps)) % 16;
    EXPECT_EQ(world.wheel().SelectedReward(), k) << "angle " << angle;
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 16u) << "every slice came up";
}

// Going from 200 to 45 must run down through 155 degrees, not forward across 360. The range never
// crosses zero, so plain angles can be compared.
TEST(SpinWheel, ATurnToAnAngleBehindTheStartTurnsBackwards) {
  WheelWorld world;
  world.Start();
  SpinWheel& wheel = world.wheel();
  wheel.gameObject().transform.localRotation = Quat::Euler(0, 0, 200);
  world.Frames(2);
  // Starts the turn sequence directly with a length of 5 s and a chosen end angle, which avoids
  // the random draw made for an ordinary turn.
  wheel.StartSequence(wheel.SpinTheWheel(5, 45));  // speed 0: below one turn, behind the start
  float previous = wheel.CurrentAngle();
  // Takes 29 samples ten frames apart, 290 of the turn's 300 frames; FinishTurn then runs the
  // rest. The last angle, 45, is 2 x 22.5, hence slice 2.
  for (int i = 0; i < 29; ++i) {
    world.Frames(10);
    const float now = wheel.CurrentAngle();
    EXPECT_LE(now, previous + 1e-3f) << "never forwards";
    previous = now;
  }
  world.FinishTurn();
  EXPECT_NEAR(wheel.CurrentAngle(), 45, 1e-3);
  EXPECT_EQ(wheel.SelectedReward(), 2);
}

// randomTime has only two possible values, so a second draw could repeat the first by chance. The
// number of running sequences is compared as well to catch a second turn in that case.
TEST(SpinWheel, StartSpinDuringATurnIsIgnored) {
  WheelWorld world;
  world.Start();
  world.manager().OnClickPaidSpin();
  world.Frames(30);
  const int32_t randomTime = world.wheel().randomTime;
  const size_t sequences = world.wheel().RunningSequences();
  world.wheel().StartSpin();
  EXPECT_EQ(world.wheel().RunningSequences(), sequences);
  EXPECT_EQ(world.wheel().randomTime, randomTime);
}

TEST(SpinWheel, ThePrizeSliceDoesNotBlinkBeforeTheFirstTurnAndBlinksEveryHalfSecondAfter) {
  WheelWorld world(3);
  world.Start();
  SpinWheel& wheel = world.wheel();
  world.Seconds(20);
  // spinend is true while the wheel has not yet been turned and false once a turn is over, so read
  // it by these values and not by its name.
  EXPECT_TRUE(wheel.spinend);
  // After 20 s without a blink the timer has run far below zero; a blink step would have set it
  // back up.
  EXPECT_LT(wheel.timer, -18) << "the blink timer only ran down: no blink step happened";
  EXPECT_GT(wheel.RunningSequences(), 0u) << "the idle chase runs";

  world.manager().OnClickPaidSpin();
  world.FinishTurn();
  EXPECT_FALSE(wheel.spinend);
  ChunkSlice& prize = *wheel.chunkSlices[static_cast<size_t>(wheel.SelectedReward())];
  EXPECT_EQ(wheel.RunningSequences(), 0u) << "the idle chase stopped for good";
  world.Frames(1);  // the timer ran out long ago: the first toggle comes at once
  const Sprite first = prize.background();
  std::vector<Sprite> shown;
  for (int i = 0; i < 4; ++i) {
    // Thirty frames are half a second, one toggle. Starting from the picture in first, the samples
    // must read other, first, other, first.
    world.Frames(30);
    shown.push_back(prize.background());
  }
  EXPECT_NE(shown[0], first);
  EXPECT_EQ(shown[1], first);
  EXPECT_NE(shown[2], first);
  EXPECT_EQ(shown[3], first);
  for (const Ref<ChunkSlice>& other : wheel.chunkSlices) {
    // The other fifteen slices must show the plain skin, so neither the blink nor the idle chase
    // has left one lit.
    if (other.get() != &prize) {
      EXPECT_EQ(other->background(), wheel.chunkSp[0]) << other->myIndex;
    }
  }
}

TEST(SpinWheel, ATurnTicksOnThePegsThroughAtMostFivePlayers) {
  WheelWorld world(5);
  world.Start();
  // The count is cumulative, so what was played before the turn is subtracted.
  const int before = world.PlayCount("wheel_tick");
  world.manager().OnClickPaidSpin();
  world.FinishTurn();
  EXPECT_GT(world.PlayCount("wheel_tick") - before, 40) << "more than one turn's worth of pegs";
  for (const Ref<AudioSource>& player : world.wheel().audSource) EXPECT_FALSE(player->loop);
}

// Counts the enabled colliders on each slice and on its direct children, the pegs. A full wheel
// has 16 x (1 + 3) = 64.
int LiveColliders(SpinWheel& wheel) {
  int live = 0;
  for (const Ref<ChunkSlice>& slice : wheel.chunkSlices) {
    for (Collider2D* c : slice->gameObject().GetComponents<Collider2D>()) live += c->enabled;
    for (GameObject* child : slice->gameObject().children())
      for (Collider2D* c : child->GetComponents<Collider2D>()) live += c->enabled;
  }
  return live;
}

// "Slice 3" or "Peg 3.1": the slice's index and the peg's among the slice's children.
std::string PartName(const GameObject& part) {
  // Names a part by its place among its siblings. The two runs compared below use different
  // worlds, so pointers to their objects could never match.
  auto indexIn = [](const GameObject& o) {
    const auto& siblings = o.parent()->children();
    return std::to_string(std::find(siblings.begin(), siblings.end(), &o) - siblings.begin());
  };
  if (part.name() == "Peg") return "Peg " + indexIn(*part.parent()) + "." + indexIn(part);
  return part.name() + " " + indexIn(part);
}

// While the wheel turns only the slices near the pointer keep their colliders, and the pointer
// meets the same slices and pegs in the same frames as when every collider stays on.
TEST(SpinWheel, ATurnKeepsOnlyCollidersNearThePointerAndTouchesAsWithAllOfThem) {
  struct Run {
    std::vector<std::string> touches;  // "frame hook part"
    int mostLive = 0;
    int liveAfter = 0;
  };
  // Both runs use seed 5 and so draw the same turn; the flag is the only difference between them.
  auto turn = [](bool allLive) {
    WheelWorld world(5);
    world.Start();
    auto& log = world.Object("Pointer")->AddComponent<ContactRecorder>();
    world.manager().OnClickPaidSpin();
    Run run;
    for (int frame = 0; world.wheel().spinning; ++frame) {
      // Repeated every frame because the wheel cuts its colliders back while it turns.
      if (allLive) world.wheel().LiveCollidersEverywhere();  // before the physics step
      // Remembers how many contacts were logged before the frame, so that the new ones can be
      // marked with this frame's number.
      const size_t before = log.entries.size();
      world.Frames(1);
      for (size_t i = before; i < log.entries.size(); ++i)
        run.touches.push_back(std::to_string(frame) + " " + log.entries[i].hook + " " +
                              PartName(*log.entries[i].contact.other));
      // The frame that ends the turn brings back all 64 colliders. Checking spinning again keeps
      // that frame out of the maximum, which must stay at 20 or less.
      if (world.wheel().spinning) run.mostLive = std::max(run.mostLive, LiveColliders(world.wheel()));
    }
    run.liveAfter = LiveColliders(world.wheel());
    // Within a frame the hooks come in the order of the physics' contact list, which follows the
    // order the colliders were made in.
    std::sort(run.touches.begin(), run.touches.end());
    return run;
  };
  const Run culled = turn(false);
  const Run everyCollider = turn(true);
  // Without this, two empty lists would count as equal and the comparison below would prove
  // nothing.
  EXPECT_GT(culled.touches.size(), 100u);
  EXPECT_EQ(culled.touches, everyCollider.touches);
  EXPECT_LE(culled.mostLive, 5 * 4) << "five slices of a trigger area and three pegs";
  EXPECT_EQ(culled.liveAfter, 16 * 4) << "every collider is back when the turn ends";
}

// Selects the slice by hand and pays out without a turn, so no turn cost is taken and the balance
// starts from 3000. The log names the slice for every kind of prize, but only coins change the
// balance and the holder.
TEST(SpinWheel, APrizeOtherThanCoinsCompletesTheTurnAndPaysNothing) {
  struct Case {
    int32_t slice;
    bool pays;
  };
  for (Case c : {Case{0, true}, Case{1, false}, Case{4, false}, Case{6, true}, Case{7, false}, Case{10, false},
                 Case{13, false}}) {
    SCOPED_TRACE(c.slice);
    WheelWorld world;
    world.Start();
    const RewardItem& item = world.setup().rewarItem[static_cast<size_t>(c.slice)];
    // Ties the table to the shipped setup: if a slice changes its kind there, this stops the case
    // before the payment checks can mislead.
    ASSERT_EQ(item.rewardType == RewardType::Coin, c.pays);
    world.wheel().SetSelectedReward(c.slice);
    world.wheel().RewardPlayer();
    EXPECT_TRUE(world.Logged("You have won " + std::to_string(c.slice)));
    EXPECT_EQ(world.manager().Coins(), 3000 + (c.pays ? item.rewardQuantity : 0));
    EXPECT_EQ(world.holder(), c.pays ? static_cast<float>(item.rewardQuantity) : 0.0f);
  }
}

// Values outside the slices move to the nearest end, -3 to 0 and 16 or 900 to 15, so the result
// can be used as a slice index.
TEST(SpinWheel, TheSelectedRewardStaysWithinTheSlices) {
  WheelWorld world;
  world.Start();
  struct Case {
    int32_t set, read;
  };
  for (Case c : {Case{5, 5}, Case{-3, 0}, Case{15, 15}, Case{16, 15}, Case{900, 15}}) {
    world.wheel().SetSelectedReward(c.set);
    EXPECT_EQ(world.wheel().SelectedReward(), c.read) << c.set;
  }
}

TEST(SpinWheel, ChoosingAThemeReskinsRimPointerSlicesAndPegs) {
  WheelWorld world;
  world.Start();
  SpinWheel& wheel = world.wheel();
  EXPECT_EQ(wheel.circleBorderSpRend->sprite.name, "Skins/Border/theme1");
  // Theme numbers start at 0 and sprite names at 1, so theme 4 means theme5. The list begins away
  // from the initial theme, so even its first step is a real change, and it ends on 4 for the
  // check after the loop.
  for (int32_t theme : {4, 3, 2, 1, 0, 4}) {
    SCOPED_TRACE(theme);
    const std::string n = std::to_string(theme + 1);
    wheel.dropDown->SetValue(theme);
    EXPECT_EQ(wheel.chunkSp[0].name, "Skins/Chunk/theme" + n);
    EXPECT_EQ(wheel.pointSp[0].name, "Skins/Dot/theme" + n);
    EXPECT_EQ(wheel.circleBorderSpRend->sprite.name, "Skins/Border/theme" + n);
    EXPECT_EQ(wheel.arrowBgSpRend->sprite.name, "Skins/BgArrow/theme" + n);
    EXPECT_EQ(wheel.chunkSp[1].name, "wheel_chunk_lit") << "the lit pictures stay";
  }
  // The slices' own backgrounds are checked only after a turn has begun and two frames have run,
  // because the wheel repaints them then. Theme 4 was chosen last, hence theme5.
  world.manager().OnClickPaidSpin();
  world.Frames(2);
  EXPECT_EQ(wheel.chunkSlices[3]->background().name, "Skins/Chunk/theme5") << "repainted with the new skin";
}

// The start prompt must vanish with the click itself, before a frame has run, whereas the four
// collect items appear only when the turn is over.
TEST(SpinWheel, TheCollectButtonShowsAfterATurnAndLeadsBackToTheSlot) {
  WheelWorld world;
  world.Start();
  for (const char* name : {"buttoncollect", "ScoreImage", "collectText", "ExitText"}) EXPECT_FALSE(world.Shown(name)) << name;
  EXPECT_TRUE(world.Shown("StartText"));
  world.manager().OnClickPaidSpin();
  EXPECT_FALSE(world.Shown("StartText"));
  world.FinishTurn();
  for (const char* name : {"buttoncollect", "ScoreImage", "collectText", "ExitText"}) EXPECT_TRUE(world.Shown(name)) << name;
  world.Press("buttoncollect");
  // The button changes the scene, so the scene name is read from the engine and no wheel object is
  // used after it.
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
}

}  // namespace
}  // namespace sv
