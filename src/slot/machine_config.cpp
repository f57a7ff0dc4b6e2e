// Reading a three-reel machine file into the slot machine's declared fields.
#include "slot/machine_config.h"

namespace sv {

std::filesystem::path MachineFilePath(const Engine& engine, const std::string& machine) {
  return engine.config().dataDir / "machines" / (machine + ".json");
}

void ReadMachineConfig(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  ReadFields(slot, d, &links, EngineAssets(links.engine()));
  if (d.Has("bonus")) {
    const DataReader bonus = d.Child("bonus");
    ReadFields(slot.bonusInfo, bonus, &links, EngineAssets(links.engine()));
    bonus.Raw("picks");  // the game math's figure; the game takes its picks from the bonus trigger
    bonus.ReportUnknownKeys();
  }
  d.ReportUnknownKeys();
}

void LoadMachineConfig(RidodEzora& slot, const std::string& machine, SceneLinks& links) {
  Engine& engine = links.engine();
  DataErrors& errors = EngineDataErrors(engine);
  const std::filesystem::path path = MachineFilePath(engine, machine);
  const nlohmann::json data = ReadJsonFile(path.string(), &errors);
  const DataReader reader(data, "data/machines/" + machine + ".json", "", &errors);
  ReadMachineConfig(slot, reader, links);
}

}  // namespace sv
