#pragma once
// The math sheet of a cascading machine in Markdown: its symbols and pays, its paylines, the exact
// figures of a first drop, and the whole return (cascades and free spins included) from a fixed
// simulation with the game's own cascade functions. The text depends only on the machine's data.
#include <ostream>
#include <string>

#include "cascade/cascade_rules.h"

namespace sv {

// Spins, seed and threads of the sheet's simulation (a seed and a thread count give one result).
inline constexpr uint64_t kSheetSpins = 2'000'000;
inline constexpr uint64_t kSheetSeed = 1;
inline constexpr int kSheetThreads = 4;

void WriteCascadeSheet(std::ostream& out, const std::string& name, const CascadeRules& rules, int betIndex);

}  // namespace sv
