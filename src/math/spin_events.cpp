#include "math/spin_events.h"

#include <bit>
#include <cstdint>

#include "platform/check.h"

// Method. The lines of one spin share cells, so their events are not independent, and the nine
// cells together have up to 11^9 outcomes. But once the blank stops and the three cells of two
// of the reels (u and v) are fixed, the three cells of the remaining reel w are independent of
// each other, and every line touches exactly one of them. So
//   P(no line has the event | u, v) = product over the rows k of reel w of
//       P(cell (w, k) avoids the event on every line that crosses it | u, v),
// and each factor is a sum over one cell's symbols. For every pair (u cell value, v cell value)
// a bit mask over w's symbols marks the values that keep one line free of the event; a row's
// factor is a table lookup of the AND of its lines' masks. The v cells are enumerated row by
// row, so each line's mask is applied once its v cell is fixed and each row of w is looked up
// as soon as its last line is in. For the shipped machine (w the middle reel with its three
// extra wilds, 8^3 x 8^3 cell triples of u and v under 8 blank states) this is a few million
// mask operations: a few milliseconds.

namespace sv {
namespace {

constexpr int kEvents = 4;  // a line pays; triggers the bonus; spins long; wins nothing

struct LineRows {
  int u, v, w;  // the line's row on reels u, v and w
};

// Sum of w's probabilities over the set bits of a mask, by table for small alphabets.
class MaskSum {
 public:
  explicit MaskSum(const std::vector<double>& p) : p_(p) {
    if (p.size() > kTableBits) return;
    table_.assign(size_t{1} << p.size(), 0.0);
    for (size_t m = 1; m < table_.size(); ++m)
      table_[m] = table_[m & (m - 1)] + p[static_cast<size_t>(std::countr_zero(m))];
  }
  double operator()(uint64_t mask) const {
    if (!table_.empty()) return table_[mask];
    double s = 0;
    for (; mask != 0; mask &= mask - 1) s += p_[static_cast<size_t>(std::countr_zero(mask))];
    return s;
  }

 private:
  static constexpr size_t kTableBits = 16;
  const std::vector<double>& p_;
  std::vector<double> table_;
};

class BlankStateEvents {
 public:
  BlankStateEvents(const std::array<ReelAlphabet, 3>& reels, int blanks, const ThreeReelMath& math, int lines)
      : reels_(reels), sum_(ChooseReels(reels)) {
    SV_CHECK(reels_[w_].size() <= 64, "a reel of more than 64 symbols does not fit the stop masks");
    const size_t k = reels_[w_].size();
    full_ = k == 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1;
    BuildMasks(blanks, math.bonusIconID);
    for (int a = 0; a < lines; ++a) {
      const auto& cells = math.lineNumbers[static_cast<size_t>(a)];
      const LineRows rows{LineRow(cells, u_), LineRow(cells, v_), LineRow(cells, w_)};
      byRowV_[rows.v].push_back(rows);
      lastRowV_[rows.w] = std::max(lastRowV_[rows.w], rows.v);
    }
  }

  // P(no active line has event e), for each event.
  std::array<double, kEvents> NoEvent() const {
    const ReelAlphabet& U = reels_[u_];
    std::array<double, kEvents> total{};
    size_t i[3];
    for (i[0] = 0; i[0] < U.size(); ++i[0])
      for (i[1] = 0; i[1] < U.size(); ++i[1])
        for (i[2] = 0; i[2] < U.size(); ++i[2]) {
          const double pu = U.probabilities[i[0]] * U.probabilities[i[1]] * U.probabilities[i[2]];
          Level start;
          for (auto& rows : start.masks) rows.fill(full_);
          start.p.fill(pu);
          const std::array<double, kEvents> p = NoEventFromRowV(0, i, start);
          for (int e = 0; e < kEvents; ++e) total[e] += p[e];
        }
    return total;
  }

 private:
  // The state after the v cells of the rows before `rowV` are fixed.
  struct Level {
    std::array<std::array<uint64_t, 3>, kEvents> masks;  // per event, per row of w
    std::array<double, kEvents> p;  // P(u, v so far) x the factors of the rows of w already done
  };

  const std::vector<double>& ChooseReels(const std::array<ReelAlphabet, 3>& reels) {
    w_ = 0;
    for (int r = 1; r < 3; ++r)
      if (reels[r].size() >= reels[w_].size()) w_ = r;
    u_ = w_ == 0 ? 1 : 0;
    v_ = w_ == 2 ? 1 : 2;
    return reels[w_].probabilities;
  }

  void BuildMasks(int blanks, int bonusIconID) {
    const size_t nu = reels_[u_].size(), nv = reels_[v_].size(), nw = reels_[w_].size();
    nv_ = nv;
    for (auto& m : ok_) m.assign(nu * nv, 0);
    for (size_t i = 0; i < nu; ++i)
      for (size_t j = 0; j < nv; ++j)
        for (size_t k = 0; k < nw; ++k) {
          float cells[3];
          cells[u_] = reels_[u_].values[i];
          cells[v_] = reels_[v_].values[j];
          cells[w_] = reels_[w_].values[k];
          const LinePay pay = EvaluateLine(cells, bonusIconID, blanks);
          const uint64_t bit = uint64_t{1} << k;
          if (pay.basePay == 0) ok_[0][i * nv + j] |= bit;
          if (pay.bonusCount < 3) ok_[1][i * nv + j] |= bit;
          if (!CheckLongSpin(cells, bonusIconID + 1)) ok_[2][i * nv + j] |= bit;
          if (pay.basePay != 0) ok_[3][i * nv + j] |= bit;
        }
  }

  // Fixes the v cell of row `rowV` in every way, applies the lines that cross it and multiplies
  // in the rows of w that no later line touches; returns the sum over the remaining v cells.
  std::array<double, kEvents> NoEventFromRowV(int rowV, const size_t i[3], const Level& before) const {
    const ReelAlphabet& V = reels_[v_];
    std::array<double, kEvents> sum{};
    for (size_t j = 0; j < V.size(); ++j) {
      Level level = before;
      for (const LineRows& line : byRowV_[rowV])
        for (int e = 0; e < kEvents; ++e) level.masks[e][line.w] &= ok_[e][i[line.u] * nv_ + j];
      for (int e = 0; e < kEvents; ++e) {
        level.p[e] *= V.probabilities[j];
        for (int k = 0; k < 3; ++k)
          if (lastRowV_[k] == rowV) level.p[e] *= sum_(level.masks[e][k]);
      }
      if (rowV == 2) {
        for (int e = 0; e < kEvents; ++e) sum[e] += level.p[e];
      } else {
        const std::array<double, kEvents> rest = NoEventFromRowV(rowV + 1, i, level);
        for (int e = 0; e < kEvents; ++e) sum[e] += rest[e];
      }
    }
    return sum;
  }

  const std::array<ReelAlphabet, 3>& reels_;
  int u_ = 0, v_ = 1, w_ = 2;  // declared before sum_: ChooseReels sets them while sum_ is made
  MaskSum sum_;
  size_t nv_ = 0;
  uint64_t full_ = 0;
  std::array<std::vector<uint64_t>, kEvents> ok_;  // by (u value, v value): w values free of the event
  std::array<std::vector<LineRows>, 3> byRowV_;
  std::array<int, 3> lastRowV_{-1, -1, -1};  // per row of w: the last v row of a line crossing it
};

}  // namespace

SpinEvents ComputeSpinEvents(const ThreeReelMath& math, const PlaySettings& settings) {
  const std::array<ReelAlphabet, 3> symbols = SymbolAlphabets(EffectiveFrequencies(math, settings));
  const int lines = settings.lines > 0 ? settings.lines : static_cast<int>(math.lineNumbers.size());
  std::array<double, kEvents> none{};
  for (int state = 0; state < kBlankStates; ++state) {
    std::array<ReelAlphabet, 3> reels;
    for (int r = 0; r < 3; ++r) reels[r] = (state >> r) & 1 ? BlankAlphabet() : symbols[r];
    const BlankStateEvents events(reels, BlankReelsIn(state), math, lines);
    const std::array<double, kEvents> p = events.NoEvent();
    const double stateP = BlankStateProbability(math, state);
    for (int e = 0; e < kEvents; ++e) none[e] += stateP * p[e];
  }
  return SpinEvents{1 - none[0], 1 - none[1], 1 - none[2], none[3]};
}

}  // namespace sv
