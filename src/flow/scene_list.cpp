#include "flow/scene_list.h"

#include "ads/ads_profile_part.h"
#include "ads/ads_types.h"
#include "cards/cards_types.h"
#include "cascade/cascade_qa.h"
#include "cascade/drop_verer_types.h"
#include "effects/effects_types.h"
#include "flow/engine_check.h"
#include "flow/flow_types.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/dice_types.h"
#include "minigames/gamble/gamble_types.h"
#include "minigames/horserace/horserace_types.h"
#include "minigames/memory/memory_types.h"
#include "minigames/wheel/wheel_scene_data.h"
#include "profile/bonus_holders_qa.h"
#include "profile/profile_types.h"
#include "slot/slot_qa.h"
#include "slot/slot_types.h"

namespace sv {

namespace {

// A scene built entirely from its data file, which is checked before the build.
SceneEntry DataScene(const std::string& name, const std::string& file, const ComponentTypes& types) {
  const std::string shown = "data/scenes/" + file;
  auto build = [&types, shown](Engine& engine, const nlohmann::json& data) {
    DataReader scene(data, shown, "", &EngineDataErrors(engine));
    BuildSceneObjects(engine, scene, types);
    scene.Raw("settings");
    scene.ReportUnknownKeys();
  };
  auto check = [&types, shown](Engine& engine, const nlohmann::json& data) {
    DataErrors& errors = EngineDataErrors(engine);
    const size_t before = errors.all().size();
    DataReader scene(data, shown, "", &errors);
    CheckSceneObjects(engine, scene, types);
    scene.Raw("settings");
    scene.ReportUnknownKeys();
    return errors.all().size() == before;
  };
  return SceneEntry{name, file, build, check};
}

}  // namespace

void RegisterGameComponents(ComponentTypes& types) {
  RegisterPlatformComponents(types);
  RegisterEngineCheckComponents(types);
  RegisterProfileComponents(types);
  RegisterSlotComponents(types);
  RegisterAdsComponents(types);
  RegisterFlowComponents(types);
  RegisterEffectsComponents(types);
  RegisterMemoryComponents(types);
  RegisterHorseRaceComponents(types);
  RegisterDiceComponents(types);
  RegisterCascadeComponents(types);
  RegisterCardComponents(types);
  RegisterGambleComponents(types);
  RegisterWheelComponents(types);
}

void RegisterGameScenes(SceneRegistry& scenes, const ComponentTypes& types) {
  scenes.Add(DataScene("EngineCheck", "engine_check.json", types));
  scenes.Add(DataScene("Startup", "startup.json", types));
  scenes.Add(DataScene("GDPR", "gdpr.json", types));
  scenes.Add(DataScene("AppodealDemo", "appodeal_demo.json", types));
  scenes.Add(DataScene("Lobby", "lobby.json", types));
  scenes.Add(DataScene("LeaderBoardSampleScene", "leaderboard.json", types));
  scenes.Add(DataScene("Reelhaven", "reelhaven.json", types));
  scenes.Add(DataScene("memorygame_c#", "memorygame.json", types));
  scenes.Add(DataScene("HorseRaceGame", "horserace.json", types));
  scenes.Add(DataScene("demoDice", "dice.json", types));
  scenes.Add(DataScene("DropVerer", "dropverer.json", types));
  scenes.Add(DataScene("Blackjack", "blackjack.json", types));
  scenes.Add(DataScene("demo", "demo.json", types));
}

void RegisterGameQaHooks(QaHooks& hooks) {
  RegisterBonusHolderRecords(hooks);
  RegisterDiceQaRecords(hooks);
  RegisterSlotQaCommands(hooks);
  RegisterCascadeQaCommands(hooks);
}

void AddGameProfileParts(Engine& engine) { AddAdsToProfiles(engine); }

const char* FirstScene() { return "Startup"; }

}  // namespace sv
