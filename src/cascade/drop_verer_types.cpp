// Scene data of the cascading slot machine. "DropVerer" names its machine file (symbols with their
// pays, paylines, bets, reading direction), the profile template and the explosion template, and
// gives its declared fields (drop_verer_fields.cpp): the scene's objects, sounds and pictures:
//   {"type": "DropVerer", "machine": "dropverer", "profileTemplate": "UserData",
//    "explosionParticle": TEMPLATE, "scatterGlow": TEMPLATE, "coinShower": OBJECT, "trapDoors": [OBJECT x 5],
//    "elbowPositions": [[x, y] x 15], "specialAudio": OBJECT, "scatterObject": OBJECT,
//    "scatterCountObject": OBJECT, "freeSpinsWon": OBJECT, "doubleWinImage": TEXTURE,
//    "audioInfo": [{"clipName", "audioVolume", "audioClip"}],
//    "buttonInfo": [{"sprite": OBJECT, "functionType": "Spin"}],
//    "displayInfo": [{"textObject": OBJECT, "functionType": "LineCount"}]}
// A machine file that the grid cannot play (see CheckCascadeRules) is named as a data error and
// the machine refuses to spin.
#include "cascade/drop_verer_types.h"

#include "cascade/cascade_rules.h"
#include "cascade/drop_pays.h"
#include "cascade/drop_verer.h"
#include "cascade/explosion_burst.h"
#include "cascade/idle_glints.h"
#include "platform/field_reader.h"
#include "slot/machine_file.h"

namespace sv {

namespace {

void LoadMachine(DropVerer& machine, const std::string& name, SceneLinks& links) {
  Engine& engine = links.engine();
  const std::string label = MachineFileLabel(name);
  const std::filesystem::path path = MachineFilePath(engine.config().dataDir, name);
  machine.playable = LoadCascadeMachine(machine, path, label, EngineDataErrors(engine), &links, EngineAssets(engine));
  if (!machine.playable) engine.log().Warn("DropVerer: " + label + " cannot be played; spins are refused");
}

// The grid needs a centre for every cell and a trap door under every column.
void CheckGridPlaces(const DropVerer& machine, const DataReader& d) {
  if (machine.elbowPositions.size() != kGridCells) d.Error("elbowPositions", "needs fifteen [x, y] cell centres");
  if (machine.trapDoors.size() != kGridColumns) d.Error("trapDoors", "needs one trap door per column (5)");
}

// The scene entry and its machine file read as ConfigureDropVerer reads them, building nothing.
void CheckDropVerer(const DataReader& d, Engine& engine) {
  const std::string name = d.String("machine");
  if (name.empty()) {
    d.Error("machine", "a cascading machine needs its machine file");
  } else {
    CascadeMachineFile file;
    LoadCascadeMachine(file, MachineFilePath(engine.config().dataDir, name), MachineFileLabel(name),
                       EngineDataErrors(engine), nullptr, EngineAssets(engine));
  }
  d.String("profileTemplate");    // templates are found when the scene is built
  d.String("explosionParticle");
  d.String("scatterGlow");
  GameObject holder(engine, "unbuilt");
  const std::shared_ptr<DropVerer> unattached = holder.MakeUnattached<DropVerer>();
  ReadFields(*unattached, d, nullptr, EngineAssets(engine));
  CheckGridPlaces(*unattached, d);
}

ObjectTemplate ReadTemplate(const DataReader& d, const char* key, SceneLinks& links) {
  const std::string name = d.String(key);
  if (name.empty()) return {};
  ObjectTemplate t = links.Template(name);
  if (!t) d.Error(key, "no such template in the scene");
  return t;
}

void ConfigureDropVerer(GameObject& object, const DataReader& d, SceneLinks& links) {
  auto& machine = object.AddComponent<DropVerer>();
  const std::string name = d.String("machine");
  if (name.empty()) d.Error("machine", "a cascading machine needs its machine file");
  else LoadMachine(machine, name, links);
  machine.profileTemplate = ReadTemplate(d, "profileTemplate", links);
  machine.explosionParticle = ReadTemplate(d, "explosionParticle", links);
  machine.scatterGlow = ReadTemplate(d, "scatterGlow", links);
  ReadFields(machine, d, &links, EngineAssets(object.engine()));
  CheckGridPlaces(machine, d);
}

}  // namespace

void RegisterCascadeComponents(ComponentTypes& types) {
  types.Add("DropVerer", ConfigureDropVerer, CheckDropVerer);
  types.Add<ExplosionBurst>();
  types.Add<IdleGlints>();
  types.Add<DropPays>();
}

}  // namespace sv
