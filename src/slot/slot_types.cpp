// Scene data of the slot machine. "RidodEzora" names its machine file (symbols, paylines,
// tunables) and gives the scene's objects, sounds and pictures by name:
//   {"type": "RidodEzora", "machine": "reelhaven", "profileTemplate": "UserData",
//    "coinShower": OBJECT, "specialAudio": OBJECT, "bonusSymbolAudio": OBJECT, ...,
//    "audioInfo": [{"clipName", "audioVolume", "audioClip"}], "spinsAudio": [CLIP...],
//    "buttonInfo": [{"sprite": OBJECT, "buttonDown": SPRITE, "functionType": "Spin"}],
//    "displayInfo": [{"textObject": OBJECT, "functionType": "LineCount"}],
//    "bonusInfo": {"bonusText", "bonusBackground", "bonusInfoParent", "bonusAmountText",
//                  "bonusCamera", "bonusItemInfo": [{"object"}], "winningAmounts", "fadeObjects"}}
#include "slot/slot_types.h"

#include "slot/machine_config.h"
#include "slot/panel_button.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_control_types.h"
#include "slot/slot_links.h"
#include "slot/slot_settings.h"

namespace sv {

namespace {

ButtonInfo::FunctionType ReadButtonType(const DataReader& d) {
  using T = ButtonInfo::FunctionType;
  return d.Enum("functionType", T::Spin,
                {{"Spin", T::Spin}, {"DecreaseLines", T::DecreaseLines}, {"IncreaseLines", T::IncreaseLines},
                 {"DecreaseBet", T::DecreaseBet}, {"IncreaseBet", T::IncreaseBet}, {"PayTable", T::PayTable},
                 {"MaxBet", T::MaxBet}, {"Settings", T::Settings}, {"Lobby", T::Lobby}, {"Boost", T::Boost},
                 {"CollectBonus", T::CollectBonus}});
}

DisplayInfo::FunctionType ReadDisplayType(const DataReader& d) {
  using T = DisplayInfo::FunctionType;
  return d.Enum("functionType", T::LineCount,
                {{"LineCount", T::LineCount}, {"BetAmount", T::BetAmount}, {"TotalBet", T::TotalBet},
                 {"TotalWin", T::TotalWin}});
}

void ReadButtons(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  const auto buttons = d.Children("buttonInfo");
  slot.buttonInfo.assign(buttons.size(), ButtonInfo{});
  for (size_t i = 0; i < buttons.size(); ++i) {
    slot.buttonInfo[i].buttonDown = ReadSprite(buttons[i], "buttonDown", links.engine());
    slot.buttonInfo[i].functionType = ReadButtonType(buttons[i]);
    RidodEzora* owner = &slot;
    LinkObjectLater(buttons[i], "sprite", links, [owner, i](GameObject& o) { owner->buttonInfo[i].sprite = o.ref(); });
    buttons[i].ReportUnknownKeys();
  }
}

void ReadDisplays(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  const auto displays = d.Children("displayInfo");
  slot.displayInfo.assign(displays.size(), DisplayInfo{});
  for (size_t i = 0; i < displays.size(); ++i) {
    slot.displayInfo[i].functionType = ReadDisplayType(displays[i]);
    LinkComponent(displays[i], "textObject", links, slot.displayInfo[i].textObject);
    displays[i].ReportUnknownKeys();
  }
}

void ReadBonus(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  BonusInfo& bonus = slot.bonusInfo;
  LinkObject(d, "bonusText", links, bonus.bonusText);
  LinkObject(d, "bonusBackground", links, bonus.bonusBackground);
  LinkObject(d, "bonusInfoParent", links, bonus.bonusInfoParent);
  LinkComponent(d, "bonusAmountText", links, bonus.bonusAmountText);
  LinkComponent(d, "bonusCamera", links, bonus.bonusCamera);
  const auto chests = d.Children("bonusItemInfo");
  bonus.bonusItemInfo.assign(chests.size(), BonusItemInfo{});
  for (size_t i = 0; i < chests.size(); ++i) {
    LinkObject(chests[i], "object", links, bonus.bonusItemInfo[i].object);
    chests[i].ReportUnknownKeys();
  }
  if (d.Has("winningAmounts")) bonus.winningAmounts = d.Floats("winningAmounts");
  const auto fades = d.Strings("fadeObjects");
  bonus.fadeObjects.assign(fades.size(), Ref<SpriteRenderer>{});
  for (size_t i = 0; i < fades.size(); ++i) {
    const NamedLink at = LinkAt(d, "fadeObjects", fades[i]);
    links.Later([&links, at, &bonus, i] {
      GameObject* object = links.Object(at.name);
      if (object) bonus.fadeObjects[i] = object->GetRef<SpriteRenderer>();
      if (!bonus.fadeObjects[i]) at.Missing("no object with a sprite renderer of that name");
    });
  }
  d.ReportUnknownKeys();
}

void ReadSceneObjects(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  LinkComponent(d, "coinShower", links, slot.coinShower);
  LinkComponent(d, "specialAudio", links, slot.specialAudio);
  LinkObject(d, "BonusSpinPanel", links, slot.BonusSpinPanel);
  LinkObject(d, "QuitPanel", links, slot.QuitPanel);
  LinkComponent(d, "bonusSymbolAudio", links, slot.bonusSymbolAudio);
  LinkObject(d, "scatterObject", links, slot.scatterObject);
  LinkComponent(d, "scatterCountObject", links, slot.scatterCountObject);
  LinkObject(d, "doubleWinIdicator", links, slot.doubleWinIdicator);
  LinkObject(d, "bigWin", links, slot.bigWin);
  LinkObject(d, "bonusTimerObject", links, slot.bonusTimerObject);
  LinkObject(d, "animacijaBonusSpin", links, slot.animacijaBonusSpin);
  LinkObject(d, "NoInternetPanel", links, slot.NoInternetPanel);
  LinkObject(d, "RateUsPanel", links, slot.RateUsPanel);
}

void ReadPictures(RidodEzora& slot, const DataReader& d, Engine& engine) {
  slot.doubleWinImage = ReadTexture(d, "doubleWinImage", engine);
  slot.boostImage = ReadTexture(d, "boostImage", engine);
  slot.outOfMoneyImage = ReadTexture(d, "outOfMoneyImage", engine);
  slot.winBetButtonUpLight = ReadSprite(d, "winBetButtonUpLight", engine);
  slot.winBetButtonUp = ReadSprite(d, "winBetButtonUp", engine);
  slot.winBetButtonDown = ReadSprite(d, "winBetButtonDown", engine);
  slot.collectBonusButtonUpLight = ReadSprite(d, "collectBonusButtonUpLight", engine);
  slot.openChest = ReadSprite(d, "openChest", engine);
}

void ReadSpinSounds(RidodEzora& slot, const DataReader& d, Engine& engine) {
  slot.spinsAudio.clear();
  for (const std::string& name : d.Strings("spinsAudio")) {
    if (!engine.sounds().Has(name)) d.Error("spinsAudio", "no such sound in data/sounds.json: " + name);
    slot.spinsAudio.push_back(engine.sounds().Get(name));
  }
}

void ConfigureSlot(GameObject& object, const DataReader& d, SceneLinks& links) {
  auto& slot = object.AddComponent<RidodEzora>();
  Engine& engine = object.engine();
  const std::string machine = d.String("machine");
  if (machine.empty()) d.Error("machine", "a slot machine needs its machine file");
  else LoadMachineConfig(slot, machine, links);

  const std::string profile = d.String("profileTemplate");
  if (!profile.empty()) {
    slot.profileTemplate = links.Template(profile);
    if (!slot.profileTemplate) d.Error("profileTemplate", "no such template in the scene");
  }
  ReadSceneObjects(slot, d, links);
  ReadPictures(slot, d, engine);
  ReadSpinSounds(slot, d, engine);
  slot.audioInfo = ReadAudioInfoList(d, "audioInfo", engine);
  ReadButtons(slot, d, links);
  ReadDisplays(slot, d, links);
  if (d.Has("bonusInfo")) ReadBonus(slot, d.Child("bonusInfo"), links);
  ReadSlotSettings(slot, d);
  slot.tempScatter = d.Int("tempScatter");
}

}  // namespace

void RegisterSlotComponents(ComponentTypes& types) {
  types.Add("RidodEzora", ConfigureSlot);
  RegisterPanelButton(types);
  RegisterSlotControlComponents(types);
  types.Add("BonusObjectValue", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& value = o.AddComponent<BonusObjectValue>();
    value.Value = d.Float("Value");
    value.displayValue = d.Bool("displayValue");
  });
}

}  // namespace sv
