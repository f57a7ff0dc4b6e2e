#pragma once
// The three-reel machine for the simulator. A spin draws only the nine visible cells and the three
// blank stops: the game fills each strip position with an independent draw and shows the top three,
// so the visible cells are independent draws of their reel's distribution. The draws use alias
// samplers of that exact distribution; the face is evaluated by EvaluateFace, as in the game.
#include <array>
#include <optional>
#include <vector>

#include "math/bucket_sampler.h"
#include "math/line_game_table.h"
#include "math/sim_machine.h"
#include "math/three_reel_math.h"

namespace sv {

class ThreeReelSimMachine final : public SimMachine {
 public:
  // `settings` must be resolved (ResolveSettings).
  ThreeReelSimMachine(ThreeReelMath math, const PlaySettings& settings);

  std::string Name() const override { return math_.name; }
  double SpinPrice() const override;
  std::string Setting() const override;
  std::unique_ptr<MachineSession> NewSession() const override;

  // The visible cells and blank stops of one spin, as the game would show them.
  void DrawFace(Random& random, std::array<int32_t, kFaceCellCount>& faceIcons,
                std::array<float, kReelCount>& blankReel) const;
  // The same draw as the line table's cell codes, and as the cells' offsets into the table.
  void DrawCodes(Random& random, std::array<uint32_t, kFaceCellCount>& codes) const;
  void DrawOffsets(Random& random, std::array<uint32_t, kFaceCellCount>& offsets) const {
    DrawCells(random, [&](int cell, uint64_t bits, bool blank) {
      const int reel = cell / 3;
      uint32_t offset = bucketOffsets_[reel][static_cast<uint32_t>(bits) & (BucketSampler::kBuckets - 1)];
      if (offset == kCutBucket) offset = symbolOffsets_[reel][static_cast<size_t>(reels_[reel].Draw(bits, random))];
      // Half the reels stop blank, so a branch here would be mispredicted every other spin: select
      // by mask instead.
      const uint32_t blankMask = 0u - static_cast<uint32_t>(blank);
      offsets[cell] = (blankOffsets_[reel] & blankMask) | (offset & ~blankMask);
    });
  }

  // Null when the line game cannot be a table of whole coins (blocks then go through Spin).
  const LineGameTable* table() const { return table_ ? &*table_ : nullptr; }

  const ThreeReelMath& math() const { return math_; }
  const PlaySettings& settings() const { return settings_; }

 private:
  ThreeReelMath math_;
  PlaySettings settings_;
  std::array<BucketSampler, kReelCount> reels_;
  uint64_t blankThreshold_ = 0;  // a reel stops blank when 24 random bits reach this
  std::optional<LineGameTable> table_;
  // The line table's offsets: by reel and symbol, by reel and sampler bucket (kCutBucket for a
  // bucket that needs more bits), and of a blank reel.
  static constexpr uint16_t kCutBucket = 0xFFFF;
  std::array<std::vector<uint32_t>, kReelCount> symbolOffsets_;
  std::array<std::array<uint16_t, BucketSampler::kBuckets>, kReelCount> bucketOffsets_{};
  std::array<uint32_t, kReelCount> blankOffsets_{};

  static constexpr uint64_t kBlankSteps = uint64_t{1} << 24;

  // Draws the random bits of every cell and hands `put(cell, bits, reelBlank)` each one, in cell
  // order; `put` draws the cell from the low 12 bits with its reel's sampler. Three 64-bit draws
  // feed the whole face: 3 x 24 bits for the blank stops, 9 x 12 bits for the cells (a cell cut
  // by a bucket boundary draws 32 more bits).
  template <class Put>
  [[gnu::always_inline]] void DrawCells(Random& random, Put&& put) const {
    constexpr int kCellBits = BucketSampler::kBits;
    const uint64_t a = random.Next(), b = random.Next(), c = random.Next();
    const bool blank[kReelCount] = {(a >> 40) >= blankThreshold_, ((a >> 16) & (kBlankSteps - 1)) >= blankThreshold_,
                                    (b >> 40) >= blankThreshold_};
    const uint64_t cellBits[kFaceCellCount] = {
        a, b, b >> kCellBits, b >> 2 * kCellBits,
        c, c >> kCellBits, c >> 2 * kCellBits, c >> 3 * kCellBits, c >> 4 * kCellBits};
    for (int cell = 0; cell < kFaceCellCount; ++cell) put(cell, cellBits[cell], blank[cell / 3]);
  }
};

}  // namespace sv
