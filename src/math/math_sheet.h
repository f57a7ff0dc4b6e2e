#pragma once
// The math sheet of a three-reel machine in Markdown: its configuration, the pay table with the
// chance of every rule, the return at every line count, hit and bonus rates, the pick bonus and
// the spread of the wins, then (with `sources`) the game as played with its bonus games. The text
// depends only on the game's data.
#include <ostream>

#include "math/game_return.h"
#include "math/three_reel_math.h"

namespace sv {

// `settings` gives the bet and boosts; the sheet covers every line count.
void WriteMathSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings,
                    const BonusGameSources* sources = nullptr);

}  // namespace sv
