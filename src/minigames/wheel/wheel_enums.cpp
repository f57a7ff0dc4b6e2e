/*
 * Turns the wheel's enum values into their names and back. Both directions for rewards use the
 * same name table, so they cannot drift apart, while TurnTypeName spells its names out in a
 * switch.
 */
#include "minigames/wheel/wheel_enums.h"

namespace sv {

namespace {

template <typename E>
std::optional<E> FromName(std::initializer_list<std::pair<const char*, E>> names, const std::string& name) {
  // The match is exact, including case: "Coin" is found, "coin" gives nullopt.
  for (const auto& [text, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace

const char* RewardTypeName(RewardType type) {
  for (const auto& [text, value] : kRewardTypeNames)
    if (value == type) return text;
  // Reached by a value outside the table, such as a number cast to the enum.
  return "?";
}

const char* TurnTypeName(TurnType type) {
  switch (type) {
    case TurnType::PaidOnly:
      return "PaidOnly";
    case TurnType::FreeOnly:
      return "FreeOnly";
    case TurnType::Both:
      return "Both";
  }
  return "?";
}

std::optional<RewardType> RewardTypeFromName(const std::string& name) { return FromName(kRewardTypeNames, name); }
std::optional<WheelTheme> WheelThemeFromName(const std::string& name) { return FromName(kWheelThemeNames, name); }

}  // namespace sv
