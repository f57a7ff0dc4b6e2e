// Runners far from the camera are drawn squeezed towards the view's edge, never past it, in order;
// near the centre they are drawn where they are, and the runner's own position never moves.
#include "minigames/horserace/stay_in_frame.h"
#include "race_track.h"

namespace sv::test {
namespace {

TEST(StayInFrame, SqueezeKeepsTheCentreAndNeverPassesTheLimit) {
  struct Case {
    float offset, drawnAtLeast, drawnAtMost;
  };
  // linear 1.5, limit 2.25
  const Case cases[] = {{0, 0, 0},         {1, 1, 1},           {-1.5f, -1.5f, -1.5f}, {1.6f, 1.59f, 1.6f},
                        {3, 2.0f, 2.25f},  {-3, -2.25f, -2.0f}, {50, 2.2f, 2.25f},     {-50, -2.25f, -2.2f}};
  for (const Case& c : cases) {
    const float drawn = StayInFrame::Squeeze(c.offset, 1.5f, 2.25f);
    EXPECT_GE(drawn, c.drawnAtLeast) << c.offset;
    EXPECT_LE(drawn, c.drawnAtMost) << c.offset;
  }
  float previous = StayInFrame::Squeeze(-20, 1.5f, 2.25f);
  for (float offset = -19.9f; offset < 20; offset += 0.1f) {
    const float drawn = StayInFrame::Squeeze(offset, 1.5f, 2.25f);
    // Far out the curve flattens to the limit within float precision; nearer it strictly rises.
    if (std::fabs(offset) < 5) EXPECT_GT(drawn, previous) << "order is kept at " << offset;
    else EXPECT_GE(drawn, previous) << offset;
    EXPECT_LE(std::fabs(drawn), 2.25f) << offset;
    previous = drawn;
  }
  EXPECT_FLOAT_EQ(StayInFrame::Squeeze(3, 2, 2), 2) << "no soft band: a hard edge";
  EXPECT_FLOAT_EQ(StayInFrame::Squeeze(-3, 2, 1), -1);
}

TEST(StayInFrame, ShiftsTheRunnersPictureOnlyWhenItWouldLeaveTheView) {
  RaceTrack race;  // camera at x 3 with half a view of 5 x 0.6 = 3 units; track width 12
  Horse& horse = race.horse(0);
  GameObject& runner = horse.gameObject();
  runner.transform.localScale = {0.5f, 0.5f, 1};
  GameObject& body = race.engine().CreateObject("Body");
  body.SetParent(&runner);
  body.transform.localPosition = {0.4f, 1, 0};
  auto& keep = runner.AddComponent<StayInFrame>();
  keep.edgeMargin = 0.75f;  // limit 2.25
  keep.softZone = 0.75f;    // linear up to 1.5
  race.game().ButtonHorseCyan();  // the camera waits for Cyan, behind it at x -1
  struct Case {
    float x;
    bool squeezed;
  };
  for (const Case c : {Case{3.5f, false}, Case{11, true}, Case{-5, true}, Case{1.6f, false}}) {
    horse.newPos.x = c.x;
    horse.Velocity = horse.newVelocity = 0;
    race.Frames(1);
    const float drawnCentre = runner.position().x + (body.transform.localPosition.x - 0.4f) * 0.5f - 3;
    EXPECT_NEAR(runner.position().x, c.x, 1e-4) << "the runner itself stays where the race put it";
    EXPECT_LE(std::fabs(drawnCentre), 2.25f + 1e-4f) << "never past the limit at " << c.x;
    if (c.squeezed) EXPECT_GT(std::fabs(drawnCentre - (c.x - 3)), 1) << c.x;
    else EXPECT_NEAR(body.transform.localPosition.x, 0.4f, 1e-4) << c.x;
    EXPECT_FLOAT_EQ(body.transform.localPosition.y, 1);
  }
}

}  // namespace
}  // namespace sv::test
