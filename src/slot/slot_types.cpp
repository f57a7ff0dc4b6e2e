// Scene data of the slot machine. "RidodEzora" names its machine file (symbols, paylines,
// tunables), the profile template, and gives its declared fields (ridod_ezora.cpp): the scene's
// objects, sounds and pictures by name, the buttons, displays, pick bonus and store links:
//   {"type": "RidodEzora", "machine": "reelhaven", "profileTemplate": "UserData",
//    "coinShower": OBJECT, "specialAudio": OBJECT, "bonusSymbolAudio": OBJECT, ...,
//    "audioInfo": [{"clipName", "audioVolume", "audioClip"}], "spinsAudio": [CLIP...],
//    "buttonInfo": [{"sprite": OBJECT, "buttonDown": SPRITE, "functionType": "Spin"}],
//    "displayInfo": [{"textObject": OBJECT, "functionType": "LineCount"}],
//    "bonusInfo": {"bonusText", "bonusBackground", "bonusInfoParent", "bonusAmountText",
//                  "bonusCamera", "bonusItemInfo": [{"object"}], "winningAmounts", "fadeObjects"},
//    "settings": {"applicationId", "webStorePage", "privacyPolicyUrl"}}
#include "slot/slot_types.h"

#include "slot/machine_config.h"
#include "slot/machine_file.h"
#include "slot/panel_button.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_control_types.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {

void ConfigureSlot(GameObject& object, const DataReader& d, SceneLinks& links) {
  auto& slot = object.AddComponent<RidodEzora>();
  // The machine file first: the scene's own values win over it.
  const std::string machine = d.String("machine");
  bool machineOk = false;
  if (machine.empty()) d.Error("machine", "a slot machine needs its machine file");
  else machineOk = LoadMachineConfig(slot, machine, links);

  const std::string profile = d.String("profileTemplate");
  if (!profile.empty()) {
    slot.profileTemplate = links.Template(profile);
    if (!slot.profileTemplate) d.Error("profileTemplate", "no such template in the scene");
  }
  ReadFields(slot, d, &links, EngineAssets(object.engine()));
  // The scene may give the machine's fields too; what it gives must still be playable.
  if (machineOk)
    CheckMachineShape(slot.iconInfo, slot.linesInfo, slot.bonusInfo.winningAmounts, 1, d.file(),
                      EngineDataErrors(object.engine()));
}

// The scene entry and its machine file read as ConfigureSlot reads them, building nothing.
void CheckSlot(const DataReader& d, Engine& engine) {
  DataErrors& errors = EngineDataErrors(engine);
  const AssetLookup assets = EngineAssets(engine);
  const std::string machine = d.String("machine");
  ThreeReelMachineFile file;
  bool machineOk = false;
  if (machine.empty())
    d.Error("machine", "a slot machine needs its machine file");
  else
    machineOk = LoadMachineFile(file, MachineFilePath(engine.config().dataDir, machine), MachineFileLabel(machine),
                                errors, assets);
  d.String("profileTemplate");  // a template of the scene, found when the scene is built
  GameObject holder(engine, "unbuilt");
  const std::shared_ptr<RidodEzora> slot = holder.MakeUnattached<RidodEzora>();
  RidodEzora& unattached = *slot;
  unattached.iconInfo = file.iconInfo;
  unattached.linesInfo = file.linesInfo;
  unattached.bonusInfo.winningAmounts = file.winningAmounts;
  ReadFields(unattached, d, nullptr, assets);
  if (machineOk)
    CheckMachineShape(unattached.iconInfo, unattached.linesInfo, unattached.bonusInfo.winningAmounts, 1, d.file(),
                      errors);
}

}  // namespace

void RegisterSlotComponents(ComponentTypes& types) {
  types.Add("RidodEzora", ConfigureSlot, CheckSlot);
  RegisterPanelButton(types);
  RegisterSlotControlComponents(types);
  types.Add<BonusObjectValue>();
  types.Add<WinPresenter>();
}

}  // namespace sv
