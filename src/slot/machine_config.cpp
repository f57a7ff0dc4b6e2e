// Reading a three-reel machine file into the slot machine's declared fields.
#include "slot/machine_config.h"

#include "slot/machine_file.h"

namespace sv {

namespace {

// The machine file's fields as the slot machine holds them.
class SlotMachineFields final : public RecordField {
 public:
  explicit SlotMachineFields(RidodEzora& slot) : slot_(slot) {}
  void Visit(FieldVisitor& v) override {
    InspectMachineFields(v, slot_, true);
    MachineBonusFields bonus{slot_.bonusInfo.winningAmounts, picks};
    v.Field("bonus", bonus, kRequired);
  }
  int32_t picks = 3;  // the math's figure: the game opens as many chests as the trigger gives

 private:
  RidodEzora& slot_;
};

}  // namespace

bool LoadMachineConfig(RidodEzora& slot, const std::string& machine, SceneLinks& links) {
  Engine& engine = links.engine();
  DataErrors& errors = EngineDataErrors(engine);
  const std::string label = MachineFileLabel(machine);
  SlotMachineFields fields(slot);
  if (!ReadFieldsFile(fields, MachineFilePath(engine.config().dataDir, machine), label, errors, &links,
                      EngineAssets(engine)))
    return false;
  return CheckMachineShape(slot.iconInfo, slot.linesInfo, slot.bonusInfo.winningAmounts, fields.picks, label,
                           errors);
}

}  // namespace sv
