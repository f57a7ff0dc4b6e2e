/*
 * Makes a headless game on the data folder, loads each registered scene and steps once in it, then
 * reads the settings file. Problems gather in the engine's error list, which is printed and
 * counted at the end.
 */
#include "app/check_data.h"

#include "app/game_app.h"
#include "platform/build_settings.h"
#include "platform/data_reader.h"
#include "platform/scene_builder.h"

namespace sv {

int CheckData(const std::filesystem::path& dataDir, std::ostream& out) {
  std::error_code ec;
  const std::filesystem::path checked = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir), ec);
  // The resolved path is only for display; if resolving sets an error, the folder is shown as
  // given.
  out << "checking the data folder " << (ec ? dataDir : checked).string() << "\n";
  AppOptions options;
  options.headless = true;
  options.memoryStore = true;
  options.echoLog = false;
  options.dataDir = dataDir;
  options.seed = 1;
  GameApp app(options);
  Engine& engine = app.engine();
  // The catalogues were read when the game was made; now build every scene once.
  for (const std::string& name : app.scenes().names()) {
    engine.LoadSceneNow(name);
    app.Step();
  }
  std::string settingsError;
  // Load hands its problem back as text, so it is added to the shared list to be counted.
  BuildSettings::Load(dataDir / "settings.json", &settingsError);
  if (!settingsError.empty())
    EngineDataErrors(engine).Add({"settings.json", "", "", settingsError});
  const auto& errors = EngineDataErrors(engine).all();
  for (const DataError& e : errors) out << e.ToString() << "\n";
  return static_cast<int>(errors.size());
}

}  // namespace sv
