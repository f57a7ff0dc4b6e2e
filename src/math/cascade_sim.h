#pragma once
// The cascading machine for the simulator. A spin plays the game's cascade steps (evaluate,
// explode, refill, evaluate again) on the face alone, and then every free spin it won, at the same
// lines and bet. Symbols are drawn from a bucket sampler of exactly the distribution the game's
// rejection draw gives (to 2^-44), twelve bits a symbol; only the symbols that reach the grid are
// drawn (the game's refill also draws symbols it throws away; every draw being independent,
// leaving them out changes no chance).
#include <string>
#include <vector>

#include "cascade/cascade_rules.h"
#include "math/bucket_sampler.h"
#include "math/sim_machine.h"
#include "math/three_reel_math.h"

namespace sv {

// Drops of one cascade, and free spins after one paid spin, that a simulation plays at most.
inline constexpr int kMaxSimDrops = 10'000;
inline constexpr int kMaxSimFreeSpins = 100'000;

class CascadeSimMachine final : public SimMachine {
 public:
  // `lines` 1 .. the machine's lines, `betIndex` 0 .. maxBet (checked by MakeCascadeMachine).
  CascadeSimMachine(std::string name, CascadeRules rules, int lines, int betIndex);

  std::string Name() const override { return name_; }
  double SpinPrice() const override;
  std::string Setting() const override;
  bool Cascades() const override { return true; }
  std::unique_ptr<MachineSession> NewSession() const override;

  const CascadeRules& rules() const { return rules_; }
  int lines() const { return lines_; }
  float betPerLine() const { return rules_.betAmounts[static_cast<size_t>(betIndex_)]; }
  const BucketSampler& sampler() const { return sampler_; }

 private:
  std::string name_;
  CascadeRules rules_;
  int lines_;
  int betIndex_;
  BucketSampler sampler_;
};

// The rules of data/machines/<name>.json with `settings` resolved into lines and a bet index;
// false and `error` set when the file or the settings cannot be played.
struct CascadeSetting {
  CascadeRules rules;
  int lines = 0;
  int betIndex = 0;
};
bool LoadCascadeSetting(const std::string& name, const std::filesystem::path& dataDir,
                        const PlaySettings& settings, CascadeSetting& out, std::string& error);

// Builds data/machines/<name>.json as a cascading machine under `settings` (lines 0 = all; a
// negative bet index is the machine's starting bet, 3); null and `error` set when it cannot.
std::unique_ptr<SimMachine> MakeCascadeMachine(const std::string& name, const std::filesystem::path& dataDir,
                                               const PlaySettings& settings, std::string& error);

}  // namespace sv
