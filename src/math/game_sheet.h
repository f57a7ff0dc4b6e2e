#pragma once
// The math sheet's parts on the game as played: its opening (what the figures mean, the return
// with every bonus game at every bet and line count and the player it assumes), then each game's
// prize and how it is known, the wheel's visit by player, the card gamble and the coins that
// come without a bet.
#include <ostream>

#include "math/game_return.h"
#include "math/three_reel_math.h"

namespace sv {

void WriteGameReturnOpening(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                            const BonusGameSources& sources);
void WriteGameSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                    const BonusGameSources& sources);

}  // namespace sv
