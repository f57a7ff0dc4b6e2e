#pragma once
// How big a spin's win is, in the tiers its presentation is chosen by. The banner tiers (BIG,
// MEGA, EPIC) only ever come with the machine's big-win mark (more than 39 times the line bet);
// among them and below them the tier is measured against the spin's total bet, so the same
// coins mean less on more lines. Pure, shared by the slot and the simulator's report.
#include <cstdint>
#include <string_view>

namespace sv {

enum class WinTier { none, small, nice, big, mega, epic };

struct WinTierMarks {
  float bigPerLine = 39;  // the big-win mark: a win above this many line bets shows the banner
  float nice = 3;         // a win of this many total bets or more, below the mark, is "nice"
  float mega = 25;        // a banner win of this many total bets or more is MEGA
  float epic = 50;        // ... and of this many, EPIC
};

// The tier of a win of `win` coins at `lineBet` coins on each of `lines` lines.
WinTier TierOfWin(float win, float lineBet, int32_t lines, const WinTierMarks& marks = {});

// The banner tiers: BIG, MEGA and EPIC.
inline bool HasBanner(WinTier tier) { return tier >= WinTier::big; }

// "none", "small", "nice", "big", "mega", "epic".
std::string_view WinTierName(WinTier tier);

}  // namespace sv
