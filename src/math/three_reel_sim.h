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
  // The same draw as the line table's cell codes.
  void DrawCodes(Random& random, std::array<uint32_t, kFaceCellCount>& codes) const;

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

  void DrawCells(Random& random, std::array<int32_t, kFaceCellCount>& symbols, std::array<bool, kReelCount>& blank) const;
};

}  // namespace sv
