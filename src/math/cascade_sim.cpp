#include "math/cascade_sim.h"

#include <algorithm>
#include <array>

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
 private:
  const BucketSampler& sampler_;
  Random& random_;
  uint64_t bits_ = 0;
  int left_ = 0;
};

// How a refill leaves a column, by which of its slots were filled before it: where each slot's
// symbol comes from (0 .. 2: that old slot; kFresh: a new symbol) and the slots given new symbols,
// in the order the game's slot visits draw them. Built by playing the game's own slot visits on
// tagged symbols, so it cannot differ from them.
struct ColumnRefill {
  static constexpr uint8_t kFresh = 0xFF;
  std::array<uint8_t, kColumnSlots> source{};
  std::array<uint8_t, kColumnSlots> freshSlots{};
  int freshCount = 0;
};
using ColumnRefills = std::array<ColumnRefill, 1u << kColumnSlots>;

ColumnRefills MakeColumnRefills() {
  ColumnRefills refills;
  for (uint32_t filled = 0; filled < refills.size(); ++filled) {
    GridColumn column;
    for (int s = 0; s < kColumnSlots; ++s) column[s] = {s, ((filled >> s) & 1) != 0};
    int32_t tag = kColumnSlots;  // the visits' draws are tagged kColumnSlots, kColumnSlots + 1, ...
    for (int s = 0; s < kColumnSlots; tag += 3) s = RefillSlot(column, s, tag, tag + 1, tag + 2).next;
    ColumnRefill& refill = refills[filled];
    for (int32_t drawn = kColumnSlots; drawn < tag; ++drawn)
      for (int s = 0; s < kColumnSlots; ++s)
        if (column[s].ID == drawn) refill.freshSlots[static_cast<size_t>(refill.freshCount++)] = static_cast<uint8_t>(s);
    for (int s = 0; s < kColumnSlots; ++s)
      refill.source[s] = column[s].ID < kColumnSlots ? static_cast<uint8_t>(column[s].ID) : ColumnRefill::kFresh;
  }
  return refills;
}

// Plays the cascade on the face alone: the game's evaluation without its per-line records
// (EvaluateGridWins), the winning cells as a bit set, the refill by the table above. Only the
// symbols that appear are drawn: the game also draws symbols its slot visits then throw away, but
// every draw is independent of the others, so leaving those out changes no chance.
class CascadeSession final : public MachineSession {
 public:
  explicit CascadeSession(const CascadeSimMachine& machine) : machine_(machine), refills_(MakeColumnRefills()) {
    input_.lines = machine.rules().lines;
    input_.lineCount = machine.lines();
    input_.betPerLine = machine.betPerLine();
    input_.fromRight = machine.rules().fromRight;
    sets_ = MakeGridLineSets(input_);
    tables_ = MakeGridWinTables(machine.rules().symbols, input_);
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
    CascadeOutcome outcome;
    GridFace& face = input_.faceIcons;
    for (int c = 0; c < kGridColumns; ++c)
      for (int s = 0; s < kColumnSlots; ++s) face[GridCell(c, SlotRow(s))] = draws();
    int32_t tempScatter = 0;
    for (int drop = 0;; ++drop) {
      GridWins wins;
      EvaluateGridWins(machine_.rules().symbols, input_, sets_, tables_, wins);
      tempScatter = TempScatterAfter(tempScatter, wins.scatterCount);
      const double pay = wins.payTotal;
      const bool destroyed = pay > 0;
      outcome.win += pay;
      if (drop == 0) outcome.firstDropWin = pay;
      if (!destroyed) break;
      ++outcome.payingDrops;
      Refill(face, wins.winningCells, draws);
      if (drop + 1 >= kMaxSimDrops) {
        outcome.cut = true;
        break;
      }
    }
    outcome.freeSpins = tempScatter;
    return outcome;
  }

  // Refills the face after the `exploded` cells emptied, column by column as the game does.
  void Refill(GridFace& face, uint16_t exploded, SymbolDraws& draws) const {
    for (int c = 0; c < kGridColumns; ++c) {
      uint32_t filled = 0;
      for (int s = 0; s < kColumnSlots; ++s)
        filled |= static_cast<uint32_t>(!((exploded >> GridCell(c, SlotRow(s))) & 1)) << s;
      if (filled == (1u << kColumnSlots) - 1) continue;
      const ColumnRefill& refill = refills_[filled];
      std::array<int32_t, kColumnSlots> column;
      for (int s = 0; s < kColumnSlots; ++s)
        if (refill.source[s] != ColumnRefill::kFresh) column[s] = face[GridCell(c, SlotRow(refill.source[s]))];
      for (int i = 0; i < refill.freshCount; ++i) column[refill.freshSlots[i]] = draws();
      for (int s = 0; s < kColumnSlots; ++s) face[GridCell(c, SlotRow(s))] = column[s];
    }
  }

  const CascadeSimMachine& machine_;
  const ColumnRefills refills_;
  GridInput input_;
  GridLineSets sets_;
  GridWinTables tables_;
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
