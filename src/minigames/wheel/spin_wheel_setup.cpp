#include "minigames/wheel/spin_wheel_setup.h"

#include <memory>

#include "minigames/wheel/wheel_geometry.h"
#include "platform/engine.h"
#include "platform/scene_builder.h"

namespace sv {

namespace {

// The process-wide copy, made on first use.
struct SharedWheelSetup {
  std::shared_ptr<SpinWheelSetup> setup;
};

RewardItem ReadRewardItem(const DataReader& d, Engine& engine) {
  RewardItem item;
  item.rewardSprite = ReadSprite(d, "rewardSprite", engine);
  item.rewardQuantity = d.Int("rewardQuantity");
  if (item.rewardQuantity < 0) d.Error("rewardQuantity", "a quantity cannot be negative");
  d.Require("rewardType");
  item.rewardType = d.Enum("rewardType", RewardType::Coin, kRewardTypeNames);
  d.ReportUnknownKeys();
  return item;
}

std::string DataPath(Engine& engine) {
  return (engine.config().dataDir / SpinWheelSetup::assetDataPath /
          (std::string(SpinWheelSetup::assetName) + SpinWheelSetup::assetExt))
      .string();
}

std::string FileName() {
  return std::string("data/") + SpinWheelSetup::assetDataPath + SpinWheelSetup::assetName + SpinWheelSetup::assetExt;
}

std::shared_ptr<SpinWheelSetup> LoadSetup(Engine& engine) {
  DataErrors& errors = EngineDataErrors(engine);
  const nlohmann::json json = ReadJsonFile(DataPath(engine), &errors);
  bool ok = !json.empty();
  DataReader reader(json, FileName(), "", &errors);
  SpinWheelSetup setup = ReadSpinWheelSetup(reader, engine, ok);
  if (ok) return std::make_shared<SpinWheelSetup>(std::move(setup));
  engine.log().Warn("The fortune wheel's setup " + FileName() + " is missing or has problems; the blank setup is used");
  return std::make_shared<SpinWheelSetup>();
}

}  // namespace

SpinWheelSetup ReadSpinWheelSetup(const DataReader& d, Engine& engine, bool& ok) {
  const size_t errorsBefore = d.errors() ? d.errors()->all().size() : 0;
  SpinWheelSetup setup;
  d.Require("rewarItem");
  const auto items = d.Children("rewarItem");
  if (d.Has("rewarItem") && items.size() != static_cast<size_t>(kWheelSlices) && d.errors())
    d.errors()->Add({d.file(), "rewarItem", std::to_string(items.size()) + " entries",
                     "the wheel needs exactly 16 entries, one per slice"});
  setup.rewarItem.clear();
  for (const DataReader& item : items) setup.rewarItem.push_back(ReadRewardItem(item, engine));
  setup.theme = d.Enum("theme", WheelTheme::Theme1, kWheelThemeNames);
  setup.speed = d.Int("speed");
  setup.spinDurationMin = d.Int("spinDurationMin");
  setup.spinDurationMax = d.Int("spinDurationMax");
  setup.spinTurnCost = d.Int("spinTurnCost", 300);
  if (setup.spinTurnCost < 0) d.Error("spinTurnCost", "a turn cannot cost less than nothing");
  setup.freeTurn = d.Bool("freeTurn");
  setup.paidTurn = d.Bool("paidTurn");
  d.ReportUnknownKeys();
  if (d.errors() && d.errors()->all().size() != errorsBefore) ok = false;
  return setup;
}

void SpinWheelSetup::Use(Engine& engine, SpinWheelSetup setup) {
  engine.process().Get<SharedWheelSetup>().setup = std::make_shared<SpinWheelSetup>(std::move(setup));
}

const SpinWheelSetup& SpinWheelSetup::Instance(Engine& engine) {
  SharedWheelSetup& shared = engine.process().Get<SharedWheelSetup>();
  if (!shared.setup) shared.setup = LoadSetup(engine);
  return *shared.setup;
}

}  // namespace sv
