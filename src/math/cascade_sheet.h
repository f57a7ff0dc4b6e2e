#pragma once
// The math sheet of a cascading machine in Markdown: its symbols and pays, its paylines, the exact
// figures of a first drop, and the whole return (cascades and free spins included) from a fixed
// simulation with the game's own cascade functions. The text depends only on the machine's data.
#include <ostream>
#include <string>

#include "cascade/cascade_rules.h"

namespace sv {

// Spins, seed and threads of the sheet's simulation (a seed gives one result on any thread count).
// 200 million spins put the whole return's 95% interval near +- 0.03 points.
inline constexpr uint64_t kSheetSpins = 200'000'000;
inline constexpr uint64_t kSheetSeed = 1;
inline constexpr int kSheetThreads = 8;

// The section of the sheet whose figures are simulated starts with this heading.
inline constexpr const char* kSimulatedSectionHeading = "## Whole return (simulated)";

void WriteCascadeSheet(std::ostream& out, const std::string& name, const CascadeRules& rules, int betIndex,
                       uint64_t spins = kSheetSpins);

}  // namespace sv
