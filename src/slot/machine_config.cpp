// Reading a three-reel machine file into the slot machine's declared fields.
#include "slot/machine_config.h"

#include "slot/machine_check.h"

namespace sv {

std::filesystem::path MachineFilePath(const Engine& engine, const std::string& machine) {
  return engine.config().dataDir / "machines" / (machine + ".json");
}

void ReadMachineConfig(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  // The scene entry shares these fields and leaves the strip length to the machine file.
  d.Require("iconsPerReel");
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
  const std::string file = "data/machines/" + machine + ".json";
  const DataReader reader(data, file, "", &errors);
  ReadMachineConfig(slot, reader, links);
  CheckMachine(slot, file, errors);
}

}  // namespace sv
