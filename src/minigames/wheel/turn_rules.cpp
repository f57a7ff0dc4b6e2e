/*
 * Maps the setup's switches to a turn type, and that type to the widgets shown for it.
 */
#include "minigames/wheel/turn_rules.h"

namespace sv {

TurnType DecideTurnType(bool freeTurn, bool paidTurn) {
  // With both switches off the type is still FreeOnly.
  if (!paidTurn) return TurnType::FreeOnly;
  return freeTurn ? TurnType::Both : TurnType::PaidOnly;
}

TurnLayout LayoutFor(TurnType type) {
  switch (type) {
    case TurnType::PaidOnly:
      return {true, false, false, true};
    case TurnType::FreeOnly:
      return {false, true, false, false};
    case TurnType::Both:
      return {true, false, true, true};
  }
  return {};
}

// Widened before negating, because the lowest int32_t has no positive counterpart.
std::string CostText(int32_t spinTurnCost) { return std::to_string(-static_cast<int64_t>(spinTurnCost)); }

}  // namespace sv
