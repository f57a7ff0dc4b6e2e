#pragma once
// Scene data of the horse race ("HorseRaceGame"):
//   {"type": "Game", "HorsesInfo": [HORSE...], "FinishText": [7 TEXT OBJECTS], "StartRaceAudio": OBJECT,
//    "HorsesNoiseAudio", "EndRaceAudio", "ButtonHorseOff", "TextOn", "Horse", "youWinText", "buttoncollect",
//    "CameraFollowerScript": OBJECT, "MinimapBox": STYLE, "MinimapItem": STYLE}  (HORSE = {"HorseScripts": OBJECT})
//   STYLE = {"texture": PICTURE, "color": [r,g,b,a], "borderColor": [r,g,b,a], "borderWidth", "cornerRadius"}
//   {"type": "Horse", "Name", "MinimapColor", "collisionSphere": {"Radius"}, "AnimationSpeedDelta", "game": OBJECT,
//    "trackManager": OBJECT}
//   {"type": "CameraFollowHorse", "cameraSpeed"}, {"type": "TrackManager"}, {"type": "FitToCamera", "BgSprite": OBJECT}
//   {"type": "FinishText", "line": TEMPLATE}, {"type": "RaceButton", "operation": NAME, "game": OBJECT}
#include "platform/scene_builder.h"

namespace sv {

void RegisterHorseRaceComponents(ComponentTypes& types);

}  // namespace sv
