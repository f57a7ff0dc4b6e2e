#pragma once
// The math sheet's part on the game as played: the return with every bonus game at every bet and
// line count, each game's prize and how it is known, the card gamble and the coins that come
// without a bet.
#include <ostream>

#include "math/game_return.h"
#include "math/three_reel_math.h"

namespace sv {

void WriteGameSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                    const BonusGameSources& sources);

}  // namespace sv
