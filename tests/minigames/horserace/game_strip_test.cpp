// The progress strip in the GUI pass: nothing before the start, then the strip and one marker per
// runner at its progress, scaled from the 480 x 800 design to the screen.
#include "platform/gui.h"
#include "race_track.h"

namespace sv::test {
namespace {

std::vector<GuiItem> Pass(Game& game, Vec2 screen) {
  Gui gui;
  gui.BeginPass(screen, GuiPointer{}, 1.0f / 60);
  game.OnGui(gui);
  gui.EndPass();
  return gui.LastPassItems();
}

TEST(HorseRaceStrip, DrawnOnlyOnceTheRaceRuns) {
  RaceTrack race;
  EXPECT_TRUE(Pass(race.game(), {480, 800}).empty());
  race.game().ButtonHorseBlue();
  race.Cross(2, 5);  // Green halfway: (5 - 0) / 10
  race.Frames(1);
  for (const Vec2 screen : {Vec2{480, 800}, Vec2{960, 1600}}) {
    const float k = screen.x / 480;
    const auto items = Pass(race.game(), screen);
    ASSERT_EQ(items.size(), 7u) << "the strip and six markers";
    EXPECT_NEAR(items[0].rect.w, 476 * k, 1e-3);
    EXPECT_NEAR(items[0].rect.h, 60 * k, 1e-3);
    const float m = 34.0f / 6;
    for (size_t i = 1; i < items.size(); ++i) {
      EXPECT_NEAR(items[i].rect.w, m * k, 1e-3);
      EXPECT_NEAR(items[i].rect.y, (2 + 4 + (i - 1) * (m + 4)) * k, 1e-3) << "marker " << i;
    }
    const float progress = race.horse(2).TrackCompletionPercentage();
    EXPECT_NEAR(items[3].rect.x, (2 + 2.4f + (480 - 4.8f - m - 6) * progress) * k, 1e-2);
    EXPECT_NEAR(items[1].rect.x, (2 + 2.4f + (480 - 4.8f - m - 6) * race.horse(0).TrackCompletionPercentage()) * k,
                1e-2);
  }
}

}  // namespace
}  // namespace sv::test
