/*
 * Makes the race's components available to scene data. Most are registered plainly; three carry a
 * hook for what their fields alone do not settle: a check on the number of result lines, a derived
 * camera limit and a template looked up by name.
 */
#include "minigames/horserace/horserace_types.h"

#include "minigames/horserace/camera_follow_horse.h"
#include "minigames/horserace/finish_banner_cue.h"
#include "minigames/horserace/finish_text.h"
#include "minigames/horserace/fit_to_camera.h"
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_button.h"
#include "minigames/horserace/race_stake_board.h"
#include "minigames/horserace/stay_in_frame.h"
#include "minigames/horserace/track_manager.h"

namespace sv {

namespace {

// The result panel needs its seven lines.
void ReadRace(Game& game, const DataReader& d, SceneLinks&) {
  // A Game without the key passes; a list of any other length is reported as a data error.
  if (d.Has("FinishText") && game.FinishText.size() != Game::kResultLines)
    d.Error("FinishText", "the result panel needs 7 text objects");
}

}  // namespace

void RegisterHorseRaceComponents(ComponentTypes& types) {
  types.Add<Game>(ReadRace);
  types.Add<Horse>();
  types.Add<CameraFollowHorse>([](CameraFollowHorse& follower, const DataReader&, SceneLinks&) {
    // Derived here so that the limit follows the scene's speed: cameraSpeed 5 gives 1.5, and 10
    // gives 3.
    follower.maxSpeedChange = 0.3f * follower.cameraSpeed;
  });
  types.Add<TrackManager>();
  types.Add<FitToCamera>();
  types.Add<FinishText>([](FinishText& panel, const DataReader& d, SceneLinks& links) {
    // The line is given by name and resolved through the scene's links; an unknown name is
    // reported against its key.
    panel.line = links.Template(d.String("line"));
    if (!panel.line) d.Error("line", "no template of that name in the scene");
  });
  types.Add<RaceButton>();
  types.Add<StayInFrame>();
  types.Add<FinishBannerCue>();
  types.Add<RaceStakeBoard>();
}

}  // namespace sv
