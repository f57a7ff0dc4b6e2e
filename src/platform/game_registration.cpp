/*
 * Turns a scene's name and data file into a registry entry with two closures, one that builds the
 * scene and one that only checks its data.
 */
#include "platform/game_registration.h"

#include "platform/data_reader.h"

namespace sv {

void GameRegistration::DataScene(const std::string& name, const std::string& file) {
  if (!parts_.scenes || !parts_.sceneTypes) return;
  const ComponentTypes& types = *parts_.sceneTypes;
  const std::string shown = "data/scenes/" + file;
  // The shown path is captured by value because the closures outlive this call.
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
    // The error list may already hold entries, so only growth during this check counts as failure.
    return errors.all().size() == before;
  };
  parts_.scenes->Add(SceneEntry{name, file, build, check});
}

}  // namespace sv
