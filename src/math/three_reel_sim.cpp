/*
 * Plays a three-reel slot machine for the simulator and sums what its spins pay. Building the
 * machine turns the symbol frequencies into one sampler per reel and, if the line game fits a
 * table, works out each reel's offsets into it. Sessions then only read the machine and keep their
 * own buffers. A block of spins is looked up in the table and summed in integers; without a table
 * each spin draws a face and evaluates it. Both ways take bonus prizes from the same pick draw,
 * straight after the face.
 */
#include "math/three_reel_sim.h"

#include <algorithm>
#include <cmath>

#include "math/simulator.h"

#include "math/pick_bonus_math.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

// Whole coins are summed as integers, so the sums carry no rounding however many spins a block
// has; AddBlock converts them to double once.
struct LineSums {
  uint64_t win = 0, winSquared = 0, winSquaredNoBonus = 0, hits = 0, bonuses = 0;
  uint32_t maxWin = 0;
};
struct BonusSums {
  double prizes = 0, spinSquared = 0, maxSpin = 0;  // over the spins that started a bonus
};

// A block's sums as the per-spin tally would have them.
void AddBlock(SimTally& tally, uint64_t spins, const LineSums& line, const BonusSums& bonus) {
  tally.spins += spins;
  tally.hits += line.hits;
  tally.bonusTriggers += line.bonuses;
  tally.win += static_cast<double>(line.win);
  tally.winSquared += static_cast<double>(line.winSquared);
  tally.total += static_cast<double>(line.win) + bonus.prizes;
  // A bonus spin's total must be squared as one amount, so its line win is left out of
  // winSquaredNoBonus. With one spin of 10 coins and one of 5 coins plus a prize of 20, winSquared
  // is 100 + 25 = 125, but totalSquared is 100 + 25 x 25 = 725.
  tally.totalSquared += static_cast<double>(line.winSquaredNoBonus) + bonus.spinSquared;
  tally.bonusWin += bonus.prizes;
  tally.maxWin = std::max(tally.maxWin, static_cast<double>(line.maxWin));
  tally.maxTotal = std::max({tally.maxTotal, static_cast<double>(line.maxWin), bonus.maxSpin});
  tally.payingDrops[0] += spins;
}

class ThreeReelSession final : public MachineSession {
 public:
  // Fills the inputs that stay the same for the whole session; Spin overwrites just the face icons
  // and the blank reels.
  explicit ThreeReelSession(const ThreeReelSimMachine& machine) : machine_(machine) {
    const ThreeReelMath& math = machine.math();
    input_.lineNumbers = math.lineNumbers;
    input_.lineCount = machine.settings().lines;
    input_.bonusIconID = math.bonusIconID;
    input_.betPerLine = BetPerLine(math, machine.settings());
    input_.doublePayout = machine.settings().doublePayout;
  }

  // The simulation-only path: the line table on the drawn cell codes, integer sums.
  void PlayBlock(Random& random, uint64_t spins, SimTally& tally) override {
    const LineGameTable* table = machine_.table();
    if (!table) return MachineSession::PlayBlock(random, spins, tally);
    const ThreeReelMath& math = machine_.math();
    std::array<uint32_t, kFaceCellCount> offsets;
    LineSums line;
    BonusSums bonus;
    for (uint64_t i = 0; i < spins; ++i) {
      machine_.DrawOffsets(random, offsets);
      const LineGameTable::FacePay pay = table->EvaluateOffsets(offsets);
      // Widened to 64 bits before multiplying: 100000 coins squared is 10^10, which 32 bits cannot
      // hold.
      const uint64_t coins = pay.coins, squared = coins * coins;
      line.win += coins;
      line.winSquared += squared;
      line.hits += coins != 0;
      line.maxWin = std::max(line.maxWin, pay.coins);
      if (!pay.bonus) {
        line.winSquaredNoBonus += squared;
        continue;
      }
      ++line.bonuses;
      const double prize = DrawPickBonus(random, math.bonusFactors, math.picks, input_.betPerLine, scratch_);
      const double spinTotal = static_cast<double>(coins) + prize;
      bonus.prizes += prize;
      bonus.spinSquared += spinTotal * spinTotal;
      bonus.maxSpin = std::max(bonus.maxSpin, spinTotal);
    }
    AddBlock(tally, spins, line, bonus);
  }

  SpinOutcome Spin(Random& random) override {
    machine_.DrawFace(random, input_.faceIcons, input_.blankReel);
    EvaluateFace(input_, result_);
    SpinOutcome outcome;
    outcome.win = result_.totalWin;
    // A hit is a line win alone. A spin that starts the bonus but wins on no line is not one, and
    // PlayBlock counts hits the same way.
    outcome.hit = outcome.win > 0;
    outcome.bonusTriggered = result_.tempBonusState > 0;
    if (outcome.bonusTriggered) {
      const ThreeReelMath& math = machine_.math();
      outcome.bonusWin = DrawPickBonus(random, math.bonusFactors, math.picks, input_.betPerLine, scratch_);
    }
    return outcome;
  }

 private:
  const ThreeReelSimMachine& machine_;
  FaceInput input_;
  FaceResult result_;
  std::vector<float> scratch_;
};

}  // namespace

// The parameter is moved into math_ first, so the body reads the member. As an example of the
// blank threshold, a blankProbability of 0.25 gives 0.75 x 16777216 = 12582912, and a quarter of
// the 24-bit values lie at or above it.
ThreeReelSimMachine::ThreeReelSimMachine(ThreeReelMath math, const PlaySettings& settings)
    : math_(std::move(math)), settings_(settings) {
  const std::vector<int> frequencies = EffectiveFrequencies(math_, settings_);
  for (int reel = 0; reel < kReelCount; ++reel)
    reels_[reel] = BucketSampler(SymbolProbabilities(frequencies, reel));
  // The game's blank stop is exactly "24 random bits at or above a threshold", so 24 bits
  // reproduce it exactly.
  blankThreshold_ = static_cast<uint64_t>(std::llround((1 - math_.blankProbability) * ThreeReelSimMachine::kBlankSteps));
  // DrawCodes and DrawOffsets need this table, so callers must check table() first; DrawFace works
  // without it.
  table_ = LineGameTable::Build(math_, settings_);
  if (!table_) return;
  for (int reel = 0; reel < kReelCount; ++reel) {
    for (size_t symbol = 0; symbol < frequencies.size(); ++symbol)
      symbolOffsets_[reel].push_back(table_->Offset(reel, table_->Code(static_cast<int32_t>(symbol), false)));
    // DrawOffsets puts this one offset in place of whichever symbol was drawn on a blank reel.
    blankOffsets_[reel] = table_->Offset(reel, table_->Code(0, true));
    for (uint32_t bucket = 0; bucket < BucketSampler::kBuckets; ++bucket) {
      // A bucket whose offset does not fit (a table of more than 40 symbols) goes the cut way too.
      const int symbol = reels_[reel].BucketOutcome(bucket);
      const uint32_t offset = symbol < 0 ? kCutBucket : symbolOffsets_[reel][static_cast<size_t>(symbol)];
      // Clamped before narrowing: an offset of 70000 becomes the marker 65535, which sends
      // DrawOffsets to the full value in symbolOffsets_. A bare cast would give 4464, another
      // entry's offset.
      bucketOffsets_[reel][bucket] = static_cast<uint16_t>(std::min<uint32_t>(offset, kCutBucket));
    }
  }
}

double ThreeReelSimMachine::SpinPrice() const {
  return static_cast<double>(BetPerLine(math_, settings_)) * settings_.lines;
}

// Gives text such as "9 lines x 5 coins, double payout". The bet is cut to a whole number for
// display only; SpinPrice keeps the fraction.
std::string ThreeReelSimMachine::Setting() const {
  const int bet = static_cast<int>(BetPerLine(math_, settings_));
  std::string s = std::to_string(settings_.lines) + (settings_.lines == 1 ? " line x " : " lines x ") +
                  std::to_string(bet) + (bet == 1 ? " coin" : " coins");
  if (settings_.doublePayout) s += ", double payout";
  if (settings_.moreBonus) s += ", more bonus";
  return s;
}

// The session holds a reference to this machine, so the machine must outlive it.
std::unique_ptr<MachineSession> ThreeReelSimMachine::NewSession() const {
  return std::make_unique<ThreeReelSession>(*this);
}

// Cells 0 to 2 belong to reel 0, 3 to 5 to reel 1 and 6 to 8 to reel 2. A blank reel still gets
// its symbols drawn, and its flag is written three times with the same value.
void ThreeReelSimMachine::DrawFace(Random& random, std::array<int32_t, kFaceCellCount>& faceIcons,
                                   std::array<float, kReelCount>& blankReel) const {
  DrawCells(random, [&](int cell, uint64_t bits, bool blank) {
    faceIcons[cell] = reels_[cell / 3].Draw(bits, random);
    blankReel[cell / 3] = blank ? 0.5f : 0.f;
  });
}

void ThreeReelSimMachine::DrawCodes(Random& random, std::array<uint32_t, kFaceCellCount>& codes) const {
  DrawCells(random, [&](int cell, uint64_t bits, bool blank) {
    codes[cell] = table_->Code(reels_[cell / 3].Draw(bits, random), blank);
  });
}

}  // namespace sv
