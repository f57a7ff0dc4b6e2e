// A runner: it waits for the start, eases its speed, measures its progress between the lines by
// tag (never dividing by zero), runs on past the finish and stops at the end of the track.
#include <cmath>

#include "race_track.h"

namespace sv::test {
namespace {

// The 600 frames are 10 s with no button pressed, so the target speed must lie between 1.75 and 4
// while the runner is still waiting, and its actual speed must stay 0.
TEST(HorseRunner, TargetSpeedsAndHoldsStayInTheirRanges) {
  RaceTrack race;
  Horse& h = race.horse(0);
  for (int i = 0; i < 600; ++i) {
    race.Frames(1);
    EXPECT_GE(h.newVelocity, 1.75f);
    EXPECT_LE(h.newVelocity, 4.0f);
  }
  EXPECT_EQ(h.Velocity, 0) << "no speed before the start";
}

TEST(HorseRunner, SpeedAnimationAndProgressFollowTheFrame) {
  RaceTrack race;
  GameObject& legs = race.engine().CreateObject("Legs");
  legs.SetParent(&race.horse(1).gameObject());
  Animation& run = legs.AddComponent<Animation>();
  Horse& h = race.horse(1);
  h.animator = run.RefTo(&run);
  h.collisionSphere.Radius = 0.5f;
  race.game().ButtonHorseCyan();
  // v and x repeat the runner's motion beside it, starting from rest at x -1.
  float v = 0, x = -1;
  for (int i = 0; i < 120; ++i) {
    // The target is read before the frame because that frame eases towards it; a target picked
    // during the frame counts from the next one.
    const float target = h.newVelocity;
    race.Frames(1);
    // The fraction is 1/120 per frame, so from rest towards 3 the first step gives 0.025. The
    // position then advances by the new speed, not the old one.
    v = v + (target - v) * (1.0f / 60 * 0.5f);
    x += v / 60;
    ASSERT_NEAR(h.Velocity, v, 1e-4) << "frame " << i;
  }
  EXPECT_NEAR(h.gameObject().position().x, x, 1e-3);
  EXPECT_FLOAT_EQ(run.speed, h.Velocity * 0.5f);
  // Progress is measured from the front of the sphere, so its radius of 0.5 is added to x before
  // dividing by the 10 units between the lines.
  EXPECT_NEAR(h.TrackCompletionPercentage(), (0.5f + x) / 10, 1e-4);
  EXPECT_FLOAT_EQ(h.collisionSphere.Center.x, h.gameObject().position().x);
}

// The end of the track is the width times the scale of the runners' parent: 12 at scale 1 and 24
// at scale 2, though TrackWidth itself stays 12.
TEST(HorseRunner, RunsOnPastTheFinishAndStopsAtTheTrackEnd) {
  for (float scale : {1.0f, 2.0f}) {
    RaceTrack race({.lines = true, .finishX = 10, .horsesScale = scale});
    EXPECT_FLOAT_EQ(race.track().TrackWidth(), 12);
    race.game().ButtonHorseBlue();
    Horse& h = race.horse(0);
    race.Cross(0, 10.5f);
    race.Frames(2);
    EXPECT_EQ(h.Place, 1);
    EXPECT_TRUE(h.enabled) << "keeps running past the finish line";
    // From 0.001 short of the end, three frames are enough: even at the lowest target of 1.75 the
    // runner gains about 0.003.
    h.newPos.x = 12 * scale - 0.001f;
    race.Frames(3);
    EXPECT_FALSE(h.enabled);
    const float stopped = h.gameObject().position().x;
    EXPECT_GE(stopped, 12 * scale);
    race.Frames(30);
    EXPECT_FLOAT_EQ(h.gameObject().position().x, stopped) << "and moves no more";
  }
}

// The cases are no lines, both lines at one spot (a span of 0) and a finish behind the start.
// Position 50 lies past any of these finishes, yet the runner must stay unplaced.
TEST(HorseRunner, WithoutUsableLinesProgressStaysZero) {
  for (RaceTrack::Options options : {RaceTrack::Options{.lines = false}, RaceTrack::Options{.finishX = 0},
                                     RaceTrack::Options{.finishX = -5}}) {
    RaceTrack race(options);
    race.game().ButtonHorseYellow();
    race.horse(5).newPos.x = 50;
    race.Frames(5);
    EXPECT_EQ(race.horse(5).TrackCompletionPercentage(), 0);
    EXPECT_EQ(race.horse(5).Place, kUnplaced);
    const auto log = race.engine().log().TakeRecent();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Horse race: no \"StartLine\" before a \"FinishLine\"; progress stays 0"), 6)
        << "once per runner";
  }
}

TEST(HorseTrack, SegmentsLieEndToEndFromTheFirst) {
  RaceTrack race;
  const auto& segments = race.track().gameObject().children();
  ASSERT_EQ(segments.size(), 2u);
  // The segments were created at 0 and 40, so the 6 shows that the track manager moved the second
  // one to the end of the first.
  EXPECT_FLOAT_EQ(segments[0]->transform.localPosition.x, 0);
  EXPECT_FLOAT_EQ(segments[1]->transform.localPosition.x, 6);
  EXPECT_FLOAT_EQ(race.track().TrackWidth(), 12);
}

}  // namespace
}  // namespace sv::test
