#pragma once
// The three-reel machine's line game as one table, for the simulator only: every line crosses one
// cell of each reel, and what a line pays and whether it starts a bonus game depend on its three
// cells alone (a cell is its symbol, or blank when its reel stopped blank). The table holds, for
// each of those triples, the coins the line pays at one play setting and the bonus flag, built
// by asking EvaluateFace about a one-line face for every triple, so it cannot differ from the
// game's evaluation. It writes no per-line records; a test compares it with EvaluateFace.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "math/three_reel_math.h"
#include "slot/payout.h"

namespace sv {

class LineGameTable {
 public:
  // Null when a pay is not a whole number of coins (the integer sums would be wrong).
  static std::optional<LineGameTable> Build(const ThreeReelMath& math, const PlaySettings& settings,
                                            std::string* error = nullptr);

  int codes() const { return codes_; }
  int blankCode() const { return codes_ - 1; }
  // A cell's code: its symbol, or the blank code on a reel that stopped blank.
  uint32_t Code(int32_t symbol, bool blankReel) const {
    return blankReel ? static_cast<uint32_t>(codes_ - 1) : static_cast<uint32_t>(symbol);
  }

  // A cell's offset into the table: its code times its reel's stride, so that a line's entry is
  // at the sum of its three cells' offsets.
  uint32_t Offset(int reel, uint32_t code) const { return code * (reel == 0 ? stride0_ : reel == 1 ? stride1_ : 1u); }

  // Coins of the active lines of a face given by cell codes, and whether any starts a bonus.
  struct FacePay {
    uint32_t coins = 0;
    bool bonus = false;
  };
  FacePay Evaluate(const std::array<uint32_t, kFaceCellCount>& codes) const {
    std::array<uint32_t, kFaceCellCount> offsets;
    for (int cell = 0; cell < kFaceCellCount; ++cell) offsets[cell] = Offset(cell / 3, codes[cell]);
    return EvaluateOffsets(offsets);
  }
  // The same from the cells' offsets (the simulator draws them directly).
  FacePay EvaluateOffsets(const std::array<uint32_t, kFaceCellCount>& offsets) const {
    uint32_t coins = 0, bonus = 0;
    for (const Line& line : active_) {
      const uint32_t entry = entries_[offsets[line.cells[0]] + offsets[line.cells[1]] + offsets[line.cells[2]]];
      coins += entry >> 1;
      bonus |= entry;
    }
    return {coins, (bonus & 1) != 0};
  }

  struct Line {
    std::array<uint8_t, 3> cells;
  };
  const std::vector<Line>& activeLines() const { return active_; }
  // Entry of one triple: coins << 1 | bonus flag.
  uint32_t Entry(uint32_t c0, uint32_t c1, uint32_t c2) const { return entries_[c0 * stride0_ + c1 * stride1_ + c2]; }

 private:
  int codes_ = 0;
  uint32_t stride0_ = 0, stride1_ = 0;
  std::vector<uint32_t> entries_;
  std::vector<Line> active_;
};

}  // namespace sv
