// Reading a three-reel machine file into the slot machine's records.
#include "slot/machine_config.h"

#include "slot/slot_links.h"

namespace sv {

namespace {

IconInfo::IconType ReadIconType(const DataReader& d) {
  using T = IconInfo::IconType;
  return d.Enum("iconType", T::Normal,
                {{"Normal", T::Normal}, {"Bonus", T::Bonus}, {"Scatter", T::Scatter}, {"Wild", T::Wild}});
}

IconInfo::Frequency ReadFrequency(const DataReader& d) {
  using F = IconInfo::Frequency;
  return d.Enum("frequency", F::MostCommon,
                {{"MostCommon", F::MostCommon}, {"Common", F::Common}, {"LessCommon", F::LessCommon}, {"Rare", F::Rare}});
}

LineNumbersInfo::slot ReadRow(const DataReader& d, const char* key) {
  using S = LineNumbersInfo::slot;
  return d.Enum(key, S::Top, {{"Top", S::Top}, {"Middle", S::Middle}, {"Bottom", S::Bottom}});
}

IconInfo ReadIcon(const DataReader& d, Engine& engine) {
  IconInfo icon;
  icon.Name = d.String("Name");
  icon.sprite = ReadSprite(d, "sprite", engine);
  for (const std::string& frame : d.Strings("spriteAnimation")) {
    Sprite sprite = engine.sprites().Get(frame);
    if (!sprite.valid()) d.Error("spriteAnimation", "no such sprite in data/art/sprites.json: " + frame);
    icon.spriteAnimation.push_back(sprite);
  }
  icon.animatedFramesPerSecond = d.Float("animatedFramesPerSecond");
  icon.iconType = ReadIconType(d);
  icon.frequency = ReadFrequency(d);
  d.ReportUnknownKeys();
  return icon;
}

LineNumbersInfo ReadLineNumbers(const DataReader& d) {
  LineNumbersInfo rows;
  rows.firstReel = ReadRow(d, "firstReel");
  rows.secondReel = ReadRow(d, "secondReel");
  rows.thirdReel = ReadRow(d, "thirdReel");
  rows.forthReel = ReadRow(d, "forthReel");
  rows.fifthReel = ReadRow(d, "fifthReel");
  d.ReportUnknownKeys();
  return rows;
}

void ReadLines(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  slot.linesInfo.lineWidth = d.Float("lineWidth");
  const auto lines = d.Children("lineInfo");
  slot.linesInfo.lineInfo.assign(lines.size(), LineInfo{});
  for (size_t i = 0; i < lines.size(); ++i) {
    LineInfo& line = slot.linesInfo.lineInfo[i];
    line.LineNumbers = ReadLineNumbers(lines[i].Child("LineNumbers"));
    line.lineBoxPosition = lines[i].Vector3("lineBoxPosition");
    line.thisColor = lines[i].Colour("thisColor", {1, 1, 1, 1});
    auto* owner = &slot;
    LinkObjectLater(lines[i], "lineParent", links,
                    [owner, i](GameObject& o) { owner->linesInfo.lineInfo[i].lineParent = o.ref(); });
    lines[i].ReportUnknownKeys();
  }
  d.ReportUnknownKeys();
}

void ReadBonusFactors(RidodEzora& slot, const DataReader& d) {
  slot.bonusInfo.winningAmounts = d.Floats("winningAmounts");
  d.Raw("picks");  // the game math's figure; the game takes its picks from the bonus trigger
  d.ReportUnknownKeys();
}

}  // namespace

std::filesystem::path MachineFilePath(const Engine& engine, const std::string& machine) {
  return engine.config().dataDir / "machines" / (machine + ".json");
}

void ReadMachineConfig(RidodEzora& slot, const DataReader& d, SceneLinks& links) {
  Engine& engine = links.engine();
  slot.iconsPerReel = d.Int("iconsPerReel");
  slot.iconsPerReelDifference = d.Int("iconsPerReelDifference");
  slot.iconSize = d.Float("iconSize", 1);
  slot.reboundAmount = d.Int("reboundAmount");
  slot.reboundSpeed = d.Int("reboundSpeed");
  slot.maxBet = d.Int("maxBet", 3);
  slot.payoutOrder = d.Enum("payoutOrder", PayoutOrder::fromLeft,
                            {{"fromLeft", PayoutOrder::fromLeft}, {"fromRight", PayoutOrder::fromRight}});
  slot.iconInfo.clear();
  for (const DataReader& icon : d.Children("iconInfo")) slot.iconInfo.push_back(ReadIcon(icon, engine));
  ReadLines(slot, d.Child("linesInfo"), links);
  if (d.Has("bonus")) ReadBonusFactors(slot, d.Child("bonus"));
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
