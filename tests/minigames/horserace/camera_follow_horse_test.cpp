// The race camera waits for the horse, follows it with a limited change of speed and stops at the
// finish line.
#include "race_track.h"

namespace sv::test {
namespace {

TEST(CameraFollowHorse, SpeedChangeIsLimited) {
  struct Case {
    float horseX, cameraX, speed, limit, change;
  };
  // Covering 10 units in 1/60 s would need a speed of 600, so the change is cut to 1.5. A gap of
  // 5.5/60 needs 5.5, which is 0.5 above the current speed and within the limit.
  const Case cases[] = {
      {10, 0, 5, 1.5f, 1.5f}, {0, 10, 5, 1.5f, -1.5f}, {1.0f / 60 * 5.5f, 0, 5, 1.5f, 0.5f}, {0, 0, 5, 1.5f, -1.5f}};
  for (const Case& c : cases)
    EXPECT_NEAR(CameraFollowHorse::SpeedChange(c.horseX, c.cameraX, c.speed, 1.0f / 60, c.limit), c.change, 1e-3);
}

TEST(CameraFollowHorse, WaitsFollowsAndStopsAtTheFinish) {
  RaceTrack race;
  auto& follower = *race.game().CameraFollowerScript;
  GameObject& camera = follower.gameObject();
  race.Frames(10);
  EXPECT_FLOAT_EQ(camera.position().x, 3) << "idle before the start";
  race.game().ButtonHorseBlue();
  race.Frames(2);
  EXPECT_FALSE(follower.startFollowing);
  EXPECT_FLOAT_EQ(camera.position().x, 3) << "the horse has not reached the camera";
  // Puts the horse just past the camera at x = 3, which is what starts the following.
  race.horse(0).newPos.x = 3.2f;
  race.Frames(2);
  EXPECT_TRUE(follower.startFollowing);
  float speed = follower.cameraSpeed;
  for (int i = 0; i < 60 && follower.enabled; ++i) {
    race.Frames(1);
    // The limit is 0.3 times the speed before the step, so that speed is saved at the end of each
    // round.
    EXPECT_LE(std::fabs(follower.currentSpeedChange), 0.3f * speed + 1e-4f);
    speed = follower.cameraSpeed;
  }
  race.horse(0).newPos.x = 30;
  race.Frames(120);
  EXPECT_FALSE(follower.enabled);
  EXPECT_FLOAT_EQ(camera.position().x, 10) << "held at the finish line";
  EXPECT_FLOAT_EQ(camera.position().z, -10);
}

}  // namespace
}  // namespace sv::test
