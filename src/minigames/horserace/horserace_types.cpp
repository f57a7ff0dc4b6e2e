#include "minigames/horserace/horserace_types.h"

#include "minigames/horserace/camera_follow_horse.h"
#include "minigames/horserace/finish_text.h"
#include "minigames/horserace/fit_to_camera.h"
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_button.h"
#include "minigames/horserace/track_manager.h"
#include "slot/slot_links.h"

namespace sv {

namespace {

GuiStyle ReadStyle(const DataReader& d, Engine& engine) {
  GuiStyle style;
  style.backgroundTexture = ReadTexture(d, "texture", engine);
  style.background = d.Colour("color", {1, 1, 1, 1});
  style.borderColor = d.Colour("borderColor", {0, 0, 0, 0});
  style.borderWidth = d.Float("borderWidth");
  style.cornerRadius = d.Float("cornerRadius");
  d.ReportUnknownKeys();
  return style;
}

void ReadRunners(Game& game, const DataReader& d, SceneLinks& links) {
  const std::vector<std::string> names = d.Strings("HorsesInfo");
  game.HorsesInfo.assign(names.size(), HorseInfo{});
  for (size_t i = 0; i < names.size(); ++i) {
    const NamedLink at = LinkAt(d, "HorsesInfo", names[i]);
    Game* owner = &game;
    links.Later([&links, at, owner, i] {
      GameObject* object = links.Object(at.name);
      if (object) owner->HorsesInfo[i].HorseScripts = object->GetRef<Horse>();
      if (!owner->HorsesInfo[i].HorseScripts) at.Missing("no object with a Horse of that name");
    });
  }
}

void ReadResultLines(Game& game, const DataReader& d, SceneLinks& links) {
  const std::vector<std::string> names = d.Strings("FinishText");
  if (names.size() != Game::kResultLines) d.Error("FinishText", "the result panel needs 7 text objects");
  for (size_t i = 0; i < names.size() && i < Game::kResultLines; ++i) {
    const NamedLink at = LinkAt(d, "FinishText", names[i]);
    Game* owner = &game;
    links.Later([&links, at, owner, i] {
      GameObject* object = links.Object(at.name);
      if (object) owner->FinishText[i] = object->GetRef<TextMesh>();
      if (!owner->FinishText[i]) at.Missing("no object with a TextMesh of that name");
    });
  }
}

void AddGame(ComponentTypes& types) {
  types.Add("Game", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& game = o.AddComponent<Game>();
    ReadRunners(game, d, links);
    ReadResultLines(game, d, links);
    LinkComponent(d, "StartRaceAudio", links, game.StartRaceAudio);
    LinkComponent(d, "HorsesNoiseAudio", links, game.HorsesNoiseAudio);
    LinkComponent(d, "EndRaceAudio", links, game.EndRaceAudio);
    LinkObject(d, "ButtonHorseOff", links, game.ButtonHorseOff);
    LinkObject(d, "TextOn", links, game.TextOn);
    LinkObject(d, "Horse", links, game.Horse);
    LinkObject(d, "youWinText", links, game.youWinText);
    LinkObject(d, "buttoncollect", links, game.buttoncollect);
    LinkComponent(d, "CameraFollowerScript", links, game.CameraFollowerScript);
    game.MinimapBox = ReadStyle(d.Child("MinimapBox"), links.engine());
    game.MinimapItem = ReadStyle(d.Child("MinimapItem"), links.engine());
  });
}

void AddHorse(ComponentTypes& types) {
  types.Add("Horse", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& horse = o.AddComponent<Horse>();
    horse.Name = d.String("Name");
    horse.MinimapColor = d.Colour("MinimapColor");
    horse.collisionSphere.Radius = d.Float("Radius");
    horse.AnimationSpeedDelta = d.Float("AnimationSpeedDelta", 0.5f);
    LinkComponent(d, "game", links, horse.game);
    LinkComponent(d, "trackManager", links, horse.trackManager);
  });
}

void AddSceneHelpers(ComponentTypes& types) {
  types.Add("CameraFollowHorse", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& follower = o.AddComponent<CameraFollowHorse>();
    follower.cameraSpeed = d.Float("cameraSpeed", 5);
    follower.maxSpeedChange = 0.3f * follower.cameraSpeed;
  });
  types.Add("TrackManager", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<TrackManager>(); });
  types.Add("FitToCamera", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    LinkComponent(d, "BgSprite", links, o.AddComponent<FitToCamera>().BgSprite);
  });
  types.Add("FinishText", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& panel = o.AddComponent<FinishText>();
    panel.line = links.Template(d.String("line"));
    if (!panel.line) d.Error("line", "no template of that name in the scene");
  });
  types.Add("RaceButton", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& button = o.AddComponent<RaceButton>();
    button.operation = d.String("operation");
    if (button.operation.empty()) d.Error("operation", "a race button needs the operation it runs");
    LinkComponent(d, "game", links, button.game);
  });
}

}  // namespace

void RegisterHorseRaceComponents(ComponentTypes& types) {
  AddGame(types);
  AddHorse(types);
  AddSceneHelpers(types);
}

}  // namespace sv
