#pragma once
// The fortune wheel's enumerations and their names in scene data and QA prints.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace sv {

// What a slice gives. Only Coin pays; the others are shown and pay nothing.
enum class RewardType : int32_t { Coin = 0, Diamond = 1, Time = 2, Magnet = 3, Shield = 4 };

// A skin of the wheel: an index into the manager's skin sets.
enum class WheelTheme : int32_t { Theme1 = 0, Theme2 = 1, Theme3 = 2, Theme4 = 3, Theme5 = 4 };
inline constexpr int32_t kThemeCount = 5;

// Which kinds of turn the wheel offers in a visit.
enum class TurnType : int32_t { PaidOnly = 0, FreeOnly = 1, Both = 2 };

using RewardTypeNames = std::initializer_list<std::pair<const char*, RewardType>>;
using WheelThemeNames = std::initializer_list<std::pair<const char*, WheelTheme>>;

inline constexpr RewardTypeNames kRewardTypeNames = {{"Coin", RewardType::Coin},
                                                     {"Diamond", RewardType::Diamond},
                                                     {"Time", RewardType::Time},
                                                     {"Magnet", RewardType::Magnet},
                                                     {"Shield", RewardType::Shield}};
inline constexpr WheelThemeNames kWheelThemeNames = {{"Theme1", WheelTheme::Theme1},
                                                     {"Theme2", WheelTheme::Theme2},
                                                     {"Theme3", WheelTheme::Theme3},
                                                     {"Theme4", WheelTheme::Theme4},
                                                     {"Theme5", WheelTheme::Theme5}};

const char* RewardTypeName(RewardType type);
const char* TurnTypeName(TurnType type);
std::optional<RewardType> RewardTypeFromName(const std::string& name);
std::optional<WheelTheme> WheelThemeFromName(const std::string& name);

}  // namespace sv
