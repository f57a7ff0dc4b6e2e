#pragma once
// The start-up path, the consent, the lobby, the leaderboard screen, the ad demo and the developer
// scene "EngineCheck", with their component types.
#include "platform/game_registration.h"

namespace sv {

void RegisterFlow(GameRegistration& game);

}  // namespace sv
