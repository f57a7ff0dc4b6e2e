/*
 * Sorts a win into its presentation tier, using the line bet for the banner mark and the total bet
 * for the rest.
 */
#include "slot/win_tier.h"

namespace sv {

WinTier TierOfWin(float win, float lineBet, int32_t lines, const WinTierMarks& marks) {
  if (win <= 0 || lineBet <= 0 || lines <= 0) return WinTier::none;
  const float stakes = win / (lineBet * static_cast<float>(lines));
  // At line bet 1 on 20 lines, 39 coins is not above 39 and stays small; 40 is big, though stakes
  // is only 2.
  if (win / lineBet > marks.bigPerLine) {
    if (stakes >= marks.epic) return WinTier::epic;
    if (stakes >= marks.mega) return WinTier::mega;
    return WinTier::big;
  }
  return stakes >= marks.nice ? WinTier::nice : WinTier::small;
}

std::string_view WinTierName(WinTier tier) {
  switch (tier) {
    case WinTier::none: return "none";
    case WinTier::small: return "small";
    case WinTier::nice: return "nice";
    case WinTier::big: return "big";
    case WinTier::mega: return "mega";
    case WinTier::epic: return "epic";
  }
  return "none";
}

}  // namespace sv
