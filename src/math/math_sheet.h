#pragma once
// The math sheet of a three-reel machine in Markdown: its configuration, the pay table with the
// chance of every rule, the return at every line count, hit and bonus rates, the pick bonus and
// the spread of the wins. Every figure is exact; the text depends only on the machine's data.
#include <ostream>

#include "math/three_reel_math.h"

namespace sv {

// `settings` gives the bet and boosts; the sheet covers every line count.
void WriteMathSheet(std::ostream& out, const ThreeReelMath& math, const PlaySettings& settings);

}  // namespace sv
