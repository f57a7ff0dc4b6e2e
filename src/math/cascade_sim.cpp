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

// Limited to the machine's maxBet when used: a machine with maxBet 2 starts at 2.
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

// How a refill leaves a column, by which of its rows exploded (bit r: row r): where each row's
// symbol comes from (0 .. 2: that old row; kFresh: a new symbol) and the rows given new symbols,
// in the order the game's slot visits draw them. Built by playing the game's own slot visits on
// tagged symbols, so it cannot differ from them; kept by rows, as the face is.
struct ColumnRefill {
  static constexpr uint8_t kFresh = 0xFF;
  std::array<uint8_t, kGridRows> source{};
  std::array<uint8_t, kGridRows> freshRows{};
  int freshCount = 0;
};
using ColumnRefills = std::array<ColumnRefill, 1u << kGridRows>;

ColumnRefills MakeColumnRefills() {
  ColumnRefills refills;
  for (uint32_t exploded = 0; exploded < refills.size(); ++exploded) {
    GridColumn column;  // each slot's symbol is tagged with its row
    for (int s = 0; s < kColumnSlots; ++s) column[s] = {SlotRow(s), ((exploded >> SlotRow(s)) & 1) == 0};
    int32_t tag = kGridRows;  // the visits' draws are tagged kGridRows, kGridRows + 1, ...
    for (int s = 0; s < kColumnSlots; tag += 3) s = RefillSlot(column, s, tag, tag + 1, tag + 2).next;
    ColumnRefill& refill = refills[exploded];
    for (int32_t drawn = kGridRows; drawn < tag; ++drawn)
      for (int s = 0; s < kColumnSlots; ++s)
        if (column[s].ID == drawn) refill.freshRows[static_cast<size_t>(refill.freshCount++)] = static_cast<uint8_t>(SlotRow(s));
    for (int s = 0; s < kColumnSlots; ++s)
      refill.source[SlotRow(s)] = column[s].ID < kGridRows ? static_cast<uint8_t>(column[s].ID) : ColumnRefill::kFresh;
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
    // Made anew for each spin, so unused slices are not carried over from one spin to the next.
    SymbolDraws draws(machine_.sampler(), random);
    const CascadeOutcome paid = PlayOne(draws);
    SpinOutcome outcome;
    outcome.win = paid.win;
    outcome.hit = paid.win > 0;
    outcome.payingDrops = paid.payingDrops;
    // What the drops after the first added: a total of 10 with 4 from the first drop gives 6.
    outcome.cascadeWin = paid.win - paid.firstDropWin;
    outcome.bonusTriggered = paid.freeSpins > 0;
    outcome.cut = paid.cut;
    int64_t left = paid.freeSpins;
    while (left > 0 && outcome.freeSpins < kMaxSimFreeSpins) {
      const CascadeOutcome free = PlayOne(draws);
      outcome.bonusWin += free.win;
      outcome.cut = outcome.cut || free.cut;
      ++outcome.freeSpins;
      // Each free spin uses up one and adds what it awards: with 3 left, a spin that awards 3
      // leaves 5. Awards can keep the count from falling, which is why the loop has a cap.
      left += free.freeSpins - 1;
    }
    // Free spins still owed when the cap ends the loop mark the outcome as cut, as does any
    // cascade that was itself cut.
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
      const uint32_t rows = (exploded >> GridCell(c, 0)) & ((1u << kGridRows) - 1);
      if (rows == 0) continue;
      const ColumnRefill& refill = refills_[rows];
      int32_t* column = &face[GridCell(c, 0)];
      const std::array<int32_t, kGridRows> before = {column[0], column[1], column[2]};
      for (int row = 0; row < kGridRows; ++row)
        if (refill.source[row] != ColumnRefill::kFresh) column[row] = before[refill.source[row]];
      for (int i = 0; i < refill.freshCount; ++i) column[refill.freshRows[i]] = draws();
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
  // Reads the member rules_, since the parameter rules has already been moved from.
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
    // Only the first data error is passed on.
    error = errors.all().front().ToString();
    return false;
  }
  // Boosts are refused rather than ignored; with both set, the message names double-payout.
  if (settings.doublePayout || settings.moreBonus) {
    error = name + " has no " + std::string(settings.doublePayout ? "double-payout" : "more-bonus") + " boost";
    return false;
  }
  const int lineTotal = static_cast<int>(rules->lines.size());
  out.lines = settings.lines == 0 ? lineTotal : settings.lines;
  // A negative index is replaced here, so the check below needs only the upper limit.
  out.betIndex = settings.betIndex < 0 ? std::min(kStartingBet, rules->maxBet) : settings.betIndex;
  if (out.lines < 1 || out.lines > lineTotal) {
    error = "lines must be 1 to " + std::to_string(lineTotal) + ", not " + std::to_string(out.lines);
    return false;
  }
  if (out.betIndex > rules->maxBet) {
    error = "bet index must be 0 to " + std::to_string(rules->maxBet) + ", not " + std::to_string(out.betIndex);
    return false;
  }
  // Moved last because the checks above still read the rules; on failure out may already hold a
  // line count and bet index, but not the rules.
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
