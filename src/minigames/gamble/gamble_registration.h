#pragma once
// The card gamble: its component types and the scene "Blackjack".
#include "platform/game_registration.h"

namespace sv {

void RegisterGamble(GameRegistration& game);

}  // namespace sv
