#include "math/cascade_sim.h"

#include <algorithm>

#include "cascade/cascade_spin.h"
#include "math/machine_loader.h"
#include "math/report_format.h"
#include "math/three_reel_math.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

constexpr int kStartingBet = 3;

// Hands out 12-bit slices of 64-bit draws to the sampler, five symbols a draw.
class SymbolDraws {
 public:
  static constexpr int kSlices = 64 / BucketSampler::kBits;

  SymbolDraws(const BucketSampler& sampler, Random& random) : sampler_(sampler), random_(random) {}
  int32_t operator()() {
    if (left_ == 0) {
      bits_ = random_.Next();
      left_ = kSlices;
    }
    const int32_t id = sampler_.Draw(bits_, random_);
    bits_ >>= BucketSampler::kBits;
    --left_;
    return id;
  }
  // Takes `n` draws whose symbols are not used. Their slices are passed over a word at a time;
  // each cut bucket among them still takes its extra draw from the source before the next word,
  // so the stream stays exactly that of `n` calls.
  void Discard(int n) {
    while (n > 0) {
      if (left_ == 0) {
        bits_ = random_.Next();
        left_ = kSlices;
      }
      const int take = std::min(n, left_);
      int cuts = 0;
      for (int i = 0; i < kSlices; ++i)
        cuts += static_cast<int>(i < take) & static_cast<int>(sampler_.IsCut(bits_ >> (BucketSampler::kBits * i)));
      for (; cuts > 0; --cuts) random_.Next();
      bits_ >>= BucketSampler::kBits * take;
      left_ -= take;
      n -= take;
    }
  }

 private:
  const BucketSampler& sampler_;
  Random& random_;
  uint64_t bits_ = 0;
  int left_ = 0;
};

class CascadeSession final : public MachineSession {
 public:
  explicit CascadeSession(const CascadeSimMachine& machine) : machine_(machine) {
    state_.input.lines = machine.rules().lines;
    state_.input.lineCount = machine.lines();
    state_.input.betPerLine = machine.betPerLine();
    state_.input.fromRight = machine.rules().fromRight;
  }

  SpinOutcome Spin(Random& random) override {
    SymbolDraws draws(machine_.sampler(), random);
    const CascadeOutcome paid = PlayOne(draws);
    SpinOutcome outcome;
    outcome.win = paid.win;
    outcome.hit = paid.win > 0;
    outcome.payingDrops = paid.payingDrops;
    outcome.cascadeWin = paid.win - paid.firstDropWin;
    outcome.bonusTriggered = paid.freeSpins > 0;
    outcome.cut = paid.cut;
    int64_t left = paid.freeSpins;
    while (left > 0 && outcome.freeSpins < kMaxSimFreeSpins) {
      const CascadeOutcome free = PlayOne(draws);
      outcome.bonusWin += free.win;
      outcome.cut = outcome.cut || free.cut;
      ++outcome.freeSpins;
      left += free.freeSpins - 1;
    }
    outcome.cut = outcome.cut || left > 0;
    return outcome;
  }

 private:
  CascadeOutcome PlayOne(SymbolDraws& draws) {
    return PlayCascadeSpin(machine_.rules().symbols, state_, draws, [](const CascadeState&) {}, kMaxSimDrops);
  }

  const CascadeSimMachine& machine_;
  CascadeState state_;
};

}  // namespace

CascadeSimMachine::CascadeSimMachine(std::string name, CascadeRules rules, int lines, int betIndex)
    : name_(std::move(name)), rules_(std::move(rules)), lines_(lines), betIndex_(betIndex) {
  sampler_ = BucketSampler(AnySymbolProbabilities(rules_.symbols.frequencies));
}

double CascadeSimMachine::SpinPrice() const { return static_cast<double>(betPerLine()) * lines_; }

std::string CascadeSimMachine::Setting() const {
  const double bet = betPerLine();
  return std::to_string(lines_) + (lines_ == 1 ? " line x " : " lines x ") +
         Fixed(bet, bet == static_cast<int>(bet) ? 0 : 2) + (bet == 1 ? " coin" : " coins");
}

std::unique_ptr<MachineSession> CascadeSimMachine::NewSession() const {
  return std::make_unique<CascadeSession>(*this);
}

bool LoadCascadeSetting(const std::string& name, const std::filesystem::path& dataDir,
                        const PlaySettings& settings, CascadeSetting& out, std::string& error) {
  DataErrors errors;
  const std::filesystem::path file = MachineFile(dataDir, name);
  std::optional<CascadeRules> rules = LoadCascadeRules(file, file.string(), errors);
  if (!rules) {
    error = errors.all().front().ToString();
    return false;
  }
  if (settings.doublePayout || settings.moreBonus) {
    error = name + " has no " + std::string(settings.doublePayout ? "double-payout" : "more-bonus") + " boost";
    return false;
  }
  const int lineTotal = static_cast<int>(rules->lines.size());
  out.lines = settings.lines == 0 ? lineTotal : settings.lines;
  out.betIndex = settings.betIndex < 0 ? std::min(kStartingBet, rules->maxBet) : settings.betIndex;
  if (out.lines < 1 || out.lines > lineTotal) {
    error = "lines must be 1 to " + std::to_string(lineTotal) + ", not " + std::to_string(out.lines);
    return false;
  }
  if (out.betIndex > rules->maxBet) {
    error = "bet index must be 0 to " + std::to_string(rules->maxBet) + ", not " + std::to_string(out.betIndex);
    return false;
  }
  out.rules = std::move(*rules);
  return true;
}

std::unique_ptr<SimMachine> MakeCascadeMachine(const std::string& name, const std::filesystem::path& dataDir,
                                               const PlaySettings& settings, std::string& error) {
  CascadeSetting setting;
  if (!LoadCascadeSetting(name, dataDir, settings, setting, error)) return nullptr;
  return std::make_unique<CascadeSimMachine>(name, std::move(setting.rules), setting.lines, setting.betIndex);
}

}  // namespace sv
