#pragma once
// The fortune wheel's prize per visit. A turn stops on each of the sixteen slices equally often
// (the stop is a uniform draw of sixteen, and the slice drawn comes to rest under the pointer).
// A coin slice pays its quantity into the wheel's result holder, replacing what it held, and adds
// it to the wheel's own counter; a paid turn's price comes off that counter alone. Only the last
// coin prize of a visit reaches the balance, so what a visit pays depends on how the player turns
// (wheel_visit.h): one turn, every turn until the largest prize, or the best stopping rule.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "math/wheel_visit.h"
#include "minigames/wheel/wheel_enums.h"

namespace sv {

struct SpinWheelSetup;

inline constexpr uint64_t kWheelVisitsSimulated = 200000;
inline constexpr uint64_t kWheelVisitSeed = 36;

struct WheelFigures {
  TurnType turnType = TurnType::FreeOnly;
  int32_t turnCost = 0;
  int32_t startCounter = 0;   // the wheel's counter when a visit starts
  int coinSlices = 0, slices = 0;
  double freeTurn = 0;        // coins of a visit with one free turn
  WheelVisitFigures paid;     // visits of paid turns from the counter, exact
  std::array<WheelVisitSample, kWheelPlayers> simulated;  // by WheelPlayer, the check of `paid`
  WheelPlayer visitPlayer = WheelPlayer::BestStop;  // the player counted in the game's return
  bool paidVisit = false;     // the visit is paid turns (otherwise one free turn)
  double visit = 0;           // the visit counted in the game's return (see ComputeWheel)
};

// A wheel that offers only free turns gives one free turn a visit. A wheel with paid turns is
// turned from its counter (a free turn of a wheel with both comes only 30 minutes after the last
// one), and the game's return counts the best stopping rule: the most a visit is worth.
WheelFigures ComputeWheel(const SpinWheelSetup& setup, int32_t startCounter);

struct WheelLoad {
  std::optional<WheelFigures> figures;
  std::string error;
};

// Reads data/wheel/FortuneWheelSetup.json with the wheel's own reader; a visit starts with the
// counter of a first run (the counter is stored only when the app is paused on the wheel).
WheelLoad LoadWheel(const std::filesystem::path& dataDir);

}  // namespace sv
