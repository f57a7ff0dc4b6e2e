#pragma once
// The fortune wheel's prize per visit. A turn stops on each of the sixteen slices equally often
// (the stop is a uniform draw of sixteen, and the slice drawn comes to rest under the pointer).
// A coin slice pays its quantity; any other slice pays nothing, and after a paid turn leaves the
// turn's cost as the visit's last coin change, which the slot then takes off the balance. Only
// the last coin change of a visit reaches the balance, so what a visit pays depends on the
// player's last turn alone.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "minigames/wheel/wheel_enums.h"

namespace sv {

struct SpinWheelSetup;

struct WheelFigures {
  TurnType turnType = TurnType::FreeOnly;
  int32_t turnCost = 0;
  int coinSlices = 0, slices = 0;
  double freeTurn = 0;        // coins of a visit with one free turn
  double paidTurn = 0;        // coins of a visit with one paid turn (its price is the wheel's own)
  double paidUntilCoins = 0;  // paid turns until one lands on coins (the best a player can do)
  double visit = 0;           // the visit counted in the game's return (see VisitPayout)
};

// A visit counts one turn: a free turn on a wheel that offers only free turns, otherwise one
// paid turn (a free turn of a wheel with both comes only 30 minutes after the last one).
WheelFigures ComputeWheel(const SpinWheelSetup& setup);

struct WheelLoad {
  std::optional<WheelFigures> figures;
  std::string error;
};

// Reads data/wheel/FortuneWheelSetup.json with the wheel's own reader.
WheelLoad LoadWheel(const std::filesystem::path& dataDir);

}  // namespace sv
