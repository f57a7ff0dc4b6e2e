#pragma once
// The fortune wheel's enumerations, with their names in scene data and QA prints.
#include <cstdint>

#include "platform/inspect.h"

namespace sv {

// What a slice gives. Only Coin pays; the others are shown and pay nothing.
enum class RewardType : int32_t { Coin = 0, Diamond = 1, Time = 2, Magnet = 3, Shield = 4 };
SV_ENUM_NAMES(RewardType, "Coin", "Diamond", "Time", "Magnet", "Shield")

// A skin of the wheel: an index into the manager's skin sets.
enum class WheelTheme : int32_t { Theme1 = 0, Theme2 = 1, Theme3 = 2, Theme4 = 3, Theme5 = 4 };
SV_ENUM_NAMES(WheelTheme, "Theme1", "Theme2", "Theme3", "Theme4", "Theme5")
inline constexpr int32_t kThemeCount = 5;

// Which kinds of turn the wheel offers in a visit.
enum class TurnType : int32_t { PaidOnly = 0, FreeOnly = 1, Both = 2 };
SV_ENUM_NAMES(TurnType, "PaidOnly", "FreeOnly", "Both")

}  // namespace sv
