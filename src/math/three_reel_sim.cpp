/*
 * Plays single spins by drawing a face, evaluating it and, when the bonus triggers, drawing its
 * prize from the same random source. The machine holds the samplers and the blank threshold, fixed
 * at construction and only read afterwards. What changes from spin to spin lives in a session,
 * which refers to its machine, so the machine must outlive it.
 */
#include "math/three_reel_sim.h"

#include <cmath>

#include "math/pick_bonus_math.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

constexpr uint64_t kBlankSteps = uint64_t{1} << 24;

class ThreeReelSession final : public MachineSession {
 public:
  explicit ThreeReelSession(const ThreeReelSimMachine& machine) : machine_(machine) {
    const ThreeReelMath& math = machine.math();
    input_.lineNumbers = math.lineNumbers;
    input_.lineCount = machine.settings().lines;
    input_.bonusIconID = math.bonusIconID;
    input_.betPerLine = BetPerLine(math, machine.settings());
    input_.doublePayout = machine.settings().doublePayout;
  }

  // The face is drawn before the bonus, and the bonus draws only when triggered; changing this
  // order changes what a given seed plays.
  SpinOutcome Spin(Random& random) override {
    machine_.DrawFace(random, input_.faceIcons, input_.blankReel);
    EvaluateFace(input_, result_);
    SpinOutcome outcome;
    outcome.win = result_.totalWin;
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
  // These buffers are reused from spin to spin, so two threads must not share a session.
  FaceInput input_;
  FaceResult result_;
  std::vector<float> scratch_;
};

}  // namespace

ThreeReelSimMachine::ThreeReelSimMachine(ThreeReelMath math, const PlaySettings& settings)
    : math_(std::move(math)), settings_(settings) {
  // The parameter has been moved from by now, so the members are read instead.
  const std::vector<int> frequencies = EffectiveFrequencies(math_, settings_);
  for (int reel = 0; reel < kReelCount; ++reel)
    reels_[reel] = BucketSampler(SymbolProbabilities(frequencies, reel));
  // The game's blank stop is exactly "24 random bits at or above a threshold", so 24 bits
  // reproduce it exactly.
  blankThreshold_ = static_cast<uint64_t>(std::llround((1 - math_.blankProbability) * kBlankSteps));
}

double ThreeReelSimMachine::SpinPrice() const {
  // Needs the resolved line count: an unresolved 0 would make the spin free.
  return static_cast<double>(BetPerLine(math_, settings_)) * settings_.lines;
}

std::string ThreeReelSimMachine::Setting() const {
  const int bet = static_cast<int>(BetPerLine(math_, settings_));
  std::string s = std::to_string(settings_.lines) + (settings_.lines == 1 ? " line x " : " lines x ") +
                  std::to_string(bet) + (bet == 1 ? " coin" : " coins");
  if (settings_.doublePayout) s += ", double payout";
  if (settings_.moreBonus) s += ", more bonus";
  return s;
}

std::unique_ptr<MachineSession> ThreeReelSimMachine::NewSession() const {
  return std::make_unique<ThreeReelSession>(*this);
}

void ThreeReelSimMachine::DrawFace(Random& random, std::array<int32_t, kFaceCellCount>& faceIcons,
                                   std::array<float, kReelCount>& blankReel) const {
  // Three 64-bit draws feed the whole face: 3 x 24 bits for the blank stops, 9 x 12 bits for
  // the cells (a cell cut by a bucket boundary draws 32 more bits).
  constexpr int kCellBits = BucketSampler::kBits;
  // No bit serves twice, which keeps the draws independent: a gives bits 40-63 to reel 0's stop,
  // 16-39 to reel 1's and 0-11 to cell 0; b gives its top 24 to reel 2's stop and 0-35 to cells
  // 1-3; c feeds cells 4-8.
  const uint64_t a = random.Next(), b = random.Next(), c = random.Next();
  // With blank probability 0.25 the threshold is 12582912 of 16777216, so the top quarter of the
  // values is blank; with 0 it is 16777216, which 24 bits cannot reach.
  blankReel[0] = (a >> 40) >= blankThreshold_ ? 0.5f : 0.f;
  blankReel[1] = ((a >> 16) & (kBlankSteps - 1)) >= blankThreshold_ ? 0.5f : 0.f;
  blankReel[2] = (b >> 40) >= blankThreshold_ ? 0.5f : 0.f;
  const uint64_t cellBits[kFaceCellCount] = {
      a, b, b >> kCellBits, b >> 2 * kCellBits,
      c, c >> kCellBits, c >> 2 * kCellBits, c >> 3 * kCellBits, c >> 4 * kCellBits};
  for (int cell = 0; cell < kFaceCellCount; ++cell)
    faceIcons[cell] = reels_[cell / 3].Draw(cellBits[cell], random);
}

}  // namespace sv
