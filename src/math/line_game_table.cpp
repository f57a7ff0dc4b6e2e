/*
 * Fills the line-game table by running EvaluateFace on every triple of cell codes and packing each
 * answer into one integer. Build sizes the strides from the symbol count, checks each pay as it
 * goes and copies the active lines last, so a pay it cannot store ends the build with no table at
 * all. After that Evaluate only adds offsets and looks entries up.
 */
#include "math/line_game_table.h"

#include <cmath>

#include "slot/strip_draw.h"

namespace sv {

std::optional<LineGameTable> LineGameTable::Build(const ThreeReelMath& math, const PlaySettings& settings,
                                                  std::string* error) {
  LineGameTable t;
  const int symbols = static_cast<int>(math.symbolNames.size());
  t.codes_ = symbols + 1;
  t.stride1_ = static_cast<uint32_t>(t.codes_);
  t.stride0_ = t.stride1_ * t.stride1_;
  // One entry per triple: with 10 symbols there are 11 codes, strides 121 and 11, and 1331
  // entries; codes (2, 10, 3) sit at 242 + 110 + 3 = 355.
  t.entries_.resize(static_cast<size_t>(t.stride0_) * t.stride1_);
  // A one-line face: line 1 of the machine, every other cell irrelevant to it.
  const std::array<int32_t, 3> line = {0, 3, 6};
  FaceInput input;
  input.lineNumbers = std::span<const std::array<int32_t, 3>>(&line, 1);
  input.lineCount = 1;
  input.bonusIconID = math.bonusIconID;
  input.betPerLine = BetPerLine(math, settings);
  input.doublePayout = settings.doublePayout;
  FaceResult result;
  for (uint32_t c0 = 0; c0 < t.stride1_; ++c0)
    for (uint32_t c1 = 0; c1 < t.stride1_; ++c1)
      for (uint32_t c2 = 0; c2 < t.stride1_; ++c2) {
        const uint32_t code[3] = {c0, c1, c2};
        for (int r = 0; r < kReelCount; ++r) {
          // The code after the last symbol id means a blank reel. It is no valid icon, so the face
          // gets icon 0 and blankReel carries the blank. Both are rewritten for every triple
          // because input is reused.
          const bool blank = static_cast<int>(code[r]) == symbols;
          input.blankReel[r] = blank ? 0.5f : 0.f;
          input.faceIcons[static_cast<size_t>(3 * r)] = blank ? 0 : static_cast<int32_t>(code[r]);
        }
        EvaluateFace(input, result);
        const float coins = result.totalWin;
        // Below 2^30 the pay still fits after the shift that makes room for the bonus bit. A NaN
        // is refused too, as it differs from its own floor.
        if (coins < 0 || coins != std::floor(coins) || coins >= float(1 << 30)) {
          if (error) *error = "a line pays " + std::to_string(coins) + " coins, not a whole number";
          return std::nullopt;
        }
        // A pay of 25 coins with a bonus is stored as 25 * 2 + 1 = 51.
        t.entries_[c0 * t.stride0_ + c1 * t.stride1_ + c2] =
            static_cast<uint32_t>(coins) << 1 | (result.tempBonusState > 0 ? 1u : 0u);
      }
  // settings.lines has to be a real count by now: 0 adds no line, and the table would then pay
  // nothing. A count above the machine's lines stops at the last one.
  for (int a = 0; a < settings.lines && a < static_cast<int>(math.lineNumbers.size()); ++a) {
    const std::array<int32_t, 3>& cells = math.lineNumbers[static_cast<size_t>(a)];
    t.active_.push_back({{static_cast<uint8_t>(cells[0]), static_cast<uint8_t>(cells[1]), static_cast<uint8_t>(cells[2])}});
  }
  return t;
}

}  // namespace sv
