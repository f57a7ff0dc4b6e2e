/*
 * Works out what a visit to the fortune wheel is worth. LoadWheel reads the setup through a
 * scene's engine, reports problems as text and hands a good setup to ComputeWheel. That turns the
 * slices into rules for the visit solver, keeps its exact figures and simulates each kind of
 * player as a check.
 */
#include "math/wheel_math.h"

#include "math/game_scene_engine.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/turn_rules.h"
#include "minigames/wheel/ui_manager.h"

namespace sv {

WheelFigures ComputeWheel(const SpinWheelSetup& setup, int32_t startCounter) {
  WheelFigures f;
  f.turnType = DecideTurnType(setup.freeTurn, setup.paidTurn);
  f.turnCost = setup.spinTurnCost;
  f.startCounter = startCounter;
  f.slices = static_cast<int>(setup.rewarItem.size());
  WheelVisitRules rules;
  rules.turnCost = setup.spinTurnCost;
  rules.startCounter = startCounter;
  double coins = 0;
  for (const RewardItem& item : setup.rewarItem) {
    const bool coin = item.rewardType == RewardType::Coin;
    f.coinSlices += coin;
    coins += coin ? item.rewardQuantity : 0;
    // Slices without coins stay in the list with quantity 0, because they take their share of the
    // turns. Coin slices of 100 and 300 among four make a free turn worth 400 / 4 = 100.
    rules.slices.push_back({coin, coin ? item.rewardQuantity : 0});
  }
  if (f.slices > 0) f.freeTurn = coins / f.slices;
  const WheelVisitSolver solver(rules);
  f.paid = solver.figures();
  for (int p = 0; p < kWheelPlayers; ++p)
    f.simulated[static_cast<size_t>(p)] =
        SimulateWheelVisits(solver, static_cast<WheelPlayer>(p), kWheelVisitsSimulated, kWheelVisitSeed + static_cast<uint64_t>(p));
  f.paidVisit = f.turnType != TurnType::FreeOnly;
  f.visit = f.paidVisit ? VisitValue(f.paid, f.visitPlayer) : f.freeTurn;
  return f;
}

WheelLoad LoadWheel(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / SpinWheelSetup::assetDataPath /
                                     (std::string(SpinWheelSetup::assetName) + SpinWheelSetup::assetExt);
  if (!std::filesystem::exists(file)) return {std::nullopt, file.string() + ": cannot be read"};
  GameSceneEngine scene(dataDir, 1);
  Engine& engine = scene.engine();
  // Counted before the setup is read, so errors the engine already had are not blamed on the
  // wheel.
  const size_t errorsBefore = EngineDataErrors(engine).all().size();
  const SpinWheelSetup& setup = SpinWheelSetup::Instance(engine);
  const auto& errors = EngineDataErrors(engine).all();
  if (errors.size() != errorsBefore) return {std::nullopt, "the wheel's setup has problems: " + errors.back().ToString()};
  return {ComputeWheel(setup, UIManager::kFirstRunCoins), ""};
}

}  // namespace sv
