#pragma once
// Which turns the wheel offers and what the manager shows for them: the turn type from the
// setup's two switches, the buttons, countdown and cost label of each type, and whether the
// wheel's counter can pay for a turn.
#include <cstdint>
#include <string>

#include "minigames/wheel/wheel_enums.h"

namespace sv {

// FreeOnly when paid turns are off; otherwise Both with free turns, PaidOnly without.
TurnType DecideTurnType(bool freeTurn, bool paidTurn);

// What the manager shows on creation for a turn type.
struct TurnLayout {
  bool paidButton = false;
  bool freeButton = false;
  bool countdown = false;
  bool costText = false;  // the cost label is written
  friend bool operator==(const TurnLayout&, const TurnLayout&) = default;
};
TurnLayout LayoutFor(TurnType type);

// The cost label: the negated cost in decimal ("-300").
std::string CostText(int32_t spinTurnCost);

// The counter holds at least the cost of a paid turn.
inline bool CanPayTurn(int32_t coins, int32_t spinTurnCost) { return coins >= spinTurnCost; }

}  // namespace sv
