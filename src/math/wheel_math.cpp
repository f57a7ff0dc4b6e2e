#include "math/wheel_math.h"

#include "math/game_scene_engine.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/turn_rules.h"

namespace sv {

WheelFigures ComputeWheel(const SpinWheelSetup& setup) {
  WheelFigures f;
  f.turnType = DecideTurnType(setup.freeTurn, setup.paidTurn);
  f.turnCost = setup.spinTurnCost;
  f.slices = static_cast<int>(setup.rewarItem.size());
  if (f.slices == 0) return f;
  double coins = 0;
  for (const RewardItem& item : setup.rewarItem) {
    if (item.rewardType != RewardType::Coin) continue;
    ++f.coinSlices;
    coins += item.rewardQuantity;
  }
  f.freeTurn = coins / f.slices;
  // A paid turn's price comes off the wheel's own counter; the slot's holder keeps only the last
  // coin prize of the visit (it starts the visit at 0), so a turn on a slice without coins hands
  // the balance nothing and a paid turn is worth as much to the balance as a free one.
  f.paidTurn = f.freeTurn;
  f.paidUntilCoins = f.coinSlices ? coins / f.coinSlices : 0;
  f.visit = f.turnType == TurnType::FreeOnly ? f.freeTurn : f.paidTurn;
  return f;
}

WheelLoad LoadWheel(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / SpinWheelSetup::assetDataPath /
                                     (std::string(SpinWheelSetup::assetName) + SpinWheelSetup::assetExt);
  if (!std::filesystem::exists(file)) return {std::nullopt, file.string() + ": cannot be read"};
  GameSceneEngine scene(dataDir, 1);
  Engine& engine = scene.engine();
  const size_t errorsBefore = EngineDataErrors(engine).all().size();
  const SpinWheelSetup& setup = SpinWheelSetup::Instance(engine);
  const auto& errors = EngineDataErrors(engine).all();
  if (errors.size() != errorsBefore) return {std::nullopt, "the wheel's setup has problems: " + errors.back().ToString()};
  return {ComputeWheel(setup), ""};
}

}  // namespace sv
