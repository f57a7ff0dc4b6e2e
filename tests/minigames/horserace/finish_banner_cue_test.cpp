// The "FINISH!" picture waits for the camera to reach the finish line, then pops in once.
#include "minigames/horserace/finish_banner_cue.h"
#include "race_track.h"

namespace sv::test {
namespace {

TEST(FinishBannerCue, PictureAppearsWhenTheCameraReachesTheLine) {
  RaceTrack race;  // finish line at x 10, camera at x 3
  GameObject& banner = *race.game().TextOn;
  GameObject& picture = race.engine().CreateObject("FinishBanner");
  picture.SetParent(&banner);
  picture.SetActive(false);
  auto& pop = picture.AddComponent<Animation>();
  pop.clips["Pop"] = AnimationClip{.name = "Pop", .length = 0.4f};
  auto& cue = banner.AddComponent<FinishBannerCue>();
  cue.picture = picture.ref();
  GameObject& camera = race.game().CameraFollowerScript->gameObject();
  race.game().ButtonHorseBlue();
  race.Cross(3);  // another runner crosses far ahead of the camera: the race shows "TextOn"
  race.Frames(2);
  EXPECT_TRUE(race.Shown("TextOn"));
  EXPECT_FALSE(picture.activeSelf()) << "the camera is still 7 units short of the line";
  camera.SetPosition({9.9f, 2, -10});
  race.Frames(1);
  EXPECT_FALSE(picture.activeSelf());
  camera.SetPosition({10, 2, -10});
  race.Frames(1);
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_TRUE(pop.IsPlaying("Pop"));
}

TEST(FinishBannerCue, ReachedCountsTheToleranceShortOfTheLine) {
  struct Case {
    float cameraX;
    bool reached;
  };
  for (const Case c : {Case{89, false}, Case{89.94f, false}, Case{89.96f, true}, Case{90, true}, Case{95, true}})
    EXPECT_EQ(FinishBannerCue::Reached(c.cameraX, 90, 0.05f), c.reached) << c.cameraX;
}

}  // namespace
}  // namespace sv::test
