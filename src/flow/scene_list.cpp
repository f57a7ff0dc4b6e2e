#include "flow/scene_list.h"

#include "flow/engine_check.h"
#include "minigames/horserace/horserace_types.h"
#include "minigames/memory/memory_types.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/dice_types.h"
#include "minigames/wheel/wheel_scene_data.h"
#include "profile/bonus_holders_qa.h"
#include "profile/profile_types.h"
#include "slot/slot_qa.h"
#include "slot/slot_types.h"

namespace sv {

namespace {

// A scene built entirely from its data file.
SceneEntry DataScene(const std::string& name, const std::string& file, const ComponentTypes& types) {
  return SceneEntry{name, file, [&types, file](Engine& engine, const nlohmann::json& data) {
                      DataReader scene(data, "data/scenes/" + file, "", &EngineDataErrors(engine));
                      BuildSceneObjects(engine, scene, types);
                      scene.Raw("settings");
                      scene.ReportUnknownKeys();
                    }};
}

}  // namespace

void RegisterGameComponents(ComponentTypes& types) {
  RegisterPlatformComponents(types);
  RegisterEngineCheckComponents(types);
  RegisterProfileComponents(types);
  RegisterSlotComponents(types);
  RegisterMemoryComponents(types);
  RegisterHorseRaceComponents(types);
  RegisterDiceComponents(types);
  RegisterWheelComponents(types);
}

void RegisterGameScenes(SceneRegistry& scenes, const ComponentTypes& types) {
  scenes.Add(DataScene("EngineCheck", "engine_check.json", types));
  scenes.Add(DataScene("Reelhaven", "reelhaven.json", types));
  scenes.Add(DataScene("memorygame_c#", "memorygame.json", types));
  scenes.Add(DataScene("HorseRaceGame", "horserace.json", types));
  scenes.Add(DataScene("demoDice", "dice.json", types));
  scenes.Add(DataScene("demo", "demo.json", types));
}

void RegisterGameQaHooks(QaHooks& hooks) {
  RegisterBonusHolderRecords(hooks);
  RegisterDiceQaRecords(hooks);
  RegisterSlotQaCommands(hooks);
}

const char* FirstScene() { return "Reelhaven"; }

}  // namespace sv
