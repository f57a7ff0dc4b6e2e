#include "slot/payout.h"

#include <algorithm>

#include "platform/check.h"

namespace sv {
namespace {

// Symbol IDs with a paytable role.
constexpr int kSeven = 0, kBar1 = 1, kBar2 = 2, kBar3 = 3, kTopSeven = 4, kBell = 10;
constexpr int kWildX2 = 5, kWildX5 = 8;

bool IsWild(float x) { return x == 5.f || x == 6.f || x == 7.f || x == 8.f; }
bool IsSevenGroup(float x) { return x == 0.f || x == 4.f || IsWild(x); }
bool IsBarGroup(float x) { return x == 1.f || x == 2.f || x == 3.f || IsWild(x); }

constexpr std::array<PayRule, kRuleCount> kPayRules = {{
    {1, 3000, false, "two x2 wilds and a x5 wild"},
    {2, 2000, false, "two x2 wilds and a x4 wild"},
    {3, 1500, false, "two x2 wilds and a x3 wild"},
    {4, 1000, false, "three x2 wilds"},
    {5, 50, true, "three top sevens (wilds substitute)"},
    {6, 40, true, "three bells (wilds substitute)"},
    {7, 30, true, "three triple bars (wilds substitute)"},
    {8, 25, true, "any three sevens or wilds"},
    {9, 20, false, "x2 and x5 wilds and one blank"},
    {10, 20, true, "three double bars (wilds substitute)"},
    {11, 16, false, "x2 and x4 wilds and one blank"},
    {12, 12, false, "x2 and x3 wilds and one blank"},
    {13, 10, true, "three single bars (wilds substitute)"},
    {14, 8, false, "two x2 wilds and one blank"},
    {15, 5, true, "any three bars or wilds"},
    {16, 5, false, "a x5 wild and a blank or more"},
    {17, 4, false, "a x4 wild and a blank or more"},
    {18, 3, false, "a x3 wild and a blank or more"},
    {19, 2, false, "a x2 wild and a blank or more"},
    {20, 0, false, "anything else"},
}};

// A line is evaluated from a 32-bit class per cell, so that the twenty rules cost a few integer
// operations and table lookups, with no branch on the symbols (which lines win is unpredictable,
// and a mispredicted branch costs more than the evaluation of a line).
//   bits 0..9    2-bit counters that the line's three cells add up (three cells never carry):
//                the bonus symbol (when it is not a wild), W2, W3, W4, W5
//   bits 24..31  flags that the three cells AND together: the cell is a single bar, double bar,
//                triple bar, top seven or bell, or any wild (N(s) = 3 exactly when the flag of s
//                survives); seven group; bar group; exactly the bonus symbol (the long-spin test)
constexpr uint32_t kBonusOnlyOne = 1u << 0;
constexpr int kWildCounterShift = 2;      // W2 at bit 2, W3 at 4, W4 at 6, W5 at 8
constexpr uint32_t kWildCounters = 0xFFu << kWildCounterShift;
constexpr uint32_t kCounterMask = 0x3FF;
constexpr int kFlagShift = 24;
enum CellFlag : uint32_t {
  kBar1Flag = 1u << 24, kBar2Flag = 1u << 25, kBar3Flag = 1u << 26, kTopSevenFlag = 1u << 27,
  kBellFlag = 1u << 28, kSevenGroupFlag = 1u << 29, kBarGroupFlag = 1u << 30,
  kExactBonusFlag = 1u << 31,
};
constexpr int kGroupBits = 7;  // the flags that the paytable reads (all but the exact bonus)
constexpr uint32_t kGroupFlags = ((1u << kGroupBits) - 1) << kFlagShift;
constexpr int kClassedSymbols = 16;  // IDs 0..15 get a class; 11..15 have no role

constexpr std::array<uint32_t, kClassedSymbols + 1> MakeSymbolClasses() {
  std::array<uint32_t, kClassedSymbols + 1> classes{};  // the last entry: no symbol (a blank)
  constexpr uint32_t kOwnFlag[kClassedSymbols] = {0, kBar1Flag, kBar2Flag, kBar3Flag, kTopSevenFlag,
                                                  0, 0, 0, 0, 0, kBellFlag};
  for (int id = 0; id < kClassedSymbols; ++id) {
    uint32_t c = kOwnFlag[id];
    if (id == kSeven || id == kTopSeven) c |= kSevenGroupFlag;
    if (id == kBar1 || id == kBar2 || id == kBar3) c |= kBarGroupFlag;
    if (id >= kWildX2 && id <= kWildX5)
      c = kGroupFlags | (1u << (kWildCounterShift + 2 * (id - kWildX2)));
    classes[id] = c;
  }
  return classes;
}
constexpr std::array<uint32_t, kClassedSymbols + 1> kSymbolClasses = MakeSymbolClasses();

[[gnu::always_inline]] inline uint32_t ClassifyCell(float x, float bonus) {
  // Clamping keeps the conversion defined; the clamped ends are not whole IDs, so they fall on
  // the no-symbol entry, as does every cell of a blank-stopped reel (ID + 0.5).
  const float clamped = std::min(std::max(x, -0.5f), kClassedSymbols - 0.5f);
  const int id = static_cast<int>(clamped);
  const int whole = static_cast<float>(id) == clamped;
  uint32_t c = kSymbolClasses[static_cast<size_t>(kClassedSymbols + (id - kClassedSymbols) * whole)];
  const uint32_t isBonus = x == bonus;
  c |= isBonus * kExactBonusFlag;
  // A wild that is also the bonus symbol counts in B once, as a wild.
  c += isBonus * ((c & kWildCounters) == 0) * kBonusOnlyOne;
  return c;
}

// The paytable's conditions: the number of the first rule that holds. `groups` are the flags
// common to the three cells; a blank is a cell of a blank-stopped reel or a bonus symbol
// (blank = blank reels + Bn).
constexpr int FindRule(uint32_t groups, int w2, int w3, int w4, int w5, int blank) {
  if (w2 == 2 && w5 == 1) return 1;
  if (w2 == 2 && w4 == 1) return 2;
  if (w2 == 2 && w3 == 1) return 3;
  if (w2 == 3) return 4;
  if (groups & kTopSevenFlag) return 5;
  if (groups & kBellFlag) return 6;
  if (groups & kBar3Flag) return 7;
  if (groups & kSevenGroupFlag) return 8;
  if (w2 == 1 && w5 == 1 && blank == 1) return 9;
  if (groups & kBar2Flag) return 10;
  if (w2 == 1 && w4 == 1 && blank == 1) return 11;
  if (w2 == 1 && w3 == 1 && blank == 1) return 12;
  if (groups & kBar1Flag) return 13;
  if (w2 == 2 && blank == 1) return 14;
  if (groups & kBarGroupFlag) return 15;
  if (w5 == 1 && blank >= 1) return 16;
  if (w4 == 1 && blank >= 1) return 17;
  if (w3 == 1 && blank >= 1) return 18;
  if (w2 == 1 && blank >= 1) return 19;
  return kRuleCount;
}

// What the counters of a line can add up to: one of the 56 ways to pick three cells from
// {other, bonus symbol, x2, x3, x4, x5}.
struct Combination {
  int w2 = 0, w3 = 0, w4 = 0, w5 = 0;
  int bonusOnly = 0;      // Bn
  int bonusCount = 0;     // B
  int multiplier = 1;     // M
};

// FindRule and the pays for every input, computed at compile time. The rule table is indexed
// by combination, blank-stopped reels (0..3) and group flags.
constexpr int kCounterSums = 1 << 10, kCombinations = 56, kBlankReelCounts = 4;
constexpr int kGroupCombos = 1 << kGroupBits;
struct PayTables {
  std::array<uint8_t, kCounterSums> combination{};
  std::array<Combination, kCombinations> combinations{};
  std::array<uint8_t, kCombinations * kBlankReelCounts * kGroupCombos> rule{};
  std::array<float, (kRuleCount + 1) * kCombinations> unitPay{};  // b, or b x M when multiplied
  std::array<int32_t, kCombinations> bonusState{};                 // 3 when B >= 3, else 0
};

constexpr PayTables MakePayTables() {
  PayTables t;
  int used = 0;
  for (int sum = 0; sum < kCounterSums; ++sum) {
    Combination c{(sum >> 2) & 3, (sum >> 4) & 3, (sum >> 6) & 3, (sum >> 8) & 3, sum & 3};
    if (c.bonusOnly + c.w2 + c.w3 + c.w4 + c.w5 > 3) continue;
    c.bonusCount = c.bonusOnly + c.w2 + c.w3 + c.w4 + c.w5;
    for (int i = 0; i < c.w2; ++i) c.multiplier *= 2;
    for (int i = 0; i < c.w3; ++i) c.multiplier *= 3;
    for (int i = 0; i < c.w4; ++i) c.multiplier *= 4;
    for (int i = 0; i < c.w5; ++i) c.multiplier *= 5;
    t.combination[sum] = static_cast<uint8_t>(used);
    t.combinations[used] = c;
    t.bonusState[used] = c.bonusCount >= 3 ? 3 : 0;
    for (int reels = 0; reels < kBlankReelCounts; ++reels)
      for (int g = 0; g < kGroupCombos; ++g) {
        const int blank = std::min(reels + c.bonusOnly, kBlankReelCounts - 1);
        t.rule[(used * kBlankReelCounts + reels) * kGroupCombos + g] = static_cast<uint8_t>(
            FindRule(static_cast<uint32_t>(g) << kFlagShift, c.w2, c.w3, c.w4, c.w5, blank));
      }
    for (const PayRule& r : kPayRules)
      t.unitPay[r.rule * kCombinations + used] = r.multiplied ? r.pay * static_cast<float>(c.multiplier) : r.pay;
    ++used;
  }
  return t;
}
constexpr PayTables kTables = MakePayTables();

struct LineCells {
  int combination;
  int rule;
};

// The classes of the nine face cells. With the blank values the game uses (0 or 0.5) a cell is
// its symbol or, on a blank-stopped reel, no symbol; other blank values take the general path.
std::array<uint32_t, kFaceCellCount> ClassifyFace(const FaceInput& input,
                                                  const std::array<int32_t, kReelCount>& shownMask) {
  std::array<uint32_t, kFaceCellCount> cellClass;
  bool usual = true;
  for (float blank : input.blankReel) usual &= blank == 0.f || blank == 0.5f;
  if (!usual) {
    const float bonus = static_cast<float>(input.bonusIconID);
    for (int cell = 0; cell < kFaceCellCount; ++cell)
      cellClass[cell] = ClassifyCell(static_cast<float>(input.faceIcons[cell]) + input.blankReel[cell / 3], bonus);
    return cellClass;
  }
  for (int cell = 0; cell < kFaceCellCount; ++cell) {
    const int32_t id = input.faceIcons[cell];
    const uint32_t shown = static_cast<uint32_t>(shownMask[cell / 3]);
    const uint32_t symbol = static_cast<uint32_t>(id) < kClassedSymbols ? static_cast<uint32_t>(id) : kClassedSymbols;
    uint32_t c = kSymbolClasses[symbol] & shown;  // a blank cell has the no-symbol class, 0
    const uint32_t isBonus = (id == input.bonusIconID) & shown;
    c |= isBonus * kExactBonusFlag;
    c += isBonus * ((c & kWildCounters) == 0) * kBonusOnlyOne;
    cellClass[cell] = c;
  }
  return cellClass;
}

// The line's combination and rule from its three cell classes.
[[gnu::always_inline]] inline LineCells CombineCells(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t blankReels) {
  const uint32_t groups = ((c0 & c1 & c2) & kGroupFlags) >> kFlagShift;
  const int combination = kTables.combination[(c0 + c1 + c2) & kCounterMask];
  const int rule = kTables.rule[(static_cast<uint32_t>(combination) * kBlankReelCounts + blankReels) * kGroupCombos + groups];
  return {combination, rule};
}

void ClearLine(LineResult& line) {
  line.winningValue = 0;
  line.winner = false;
  line.rule = 0;
  line.winningIconIDs = {kNoWinningRow, kNoWinningRow, kNoWinningRow};
}

}  // namespace

const std::array<PayRule, kRuleCount>& PayRules() { return kPayRules; }

int NumOfSymbols(const float cells[3], int symbolPlusOne) {
  const float s = static_cast<float>(symbolPlusOne - 1);
  int n = 0;
  for (int r = 0; r < 3; ++r) n += (cells[r] == s || IsWild(cells[r])) ? 1 : 0;
  return n;
}

int StrictNumOfSymbols(const float cells[3], int symbolPlusOne) {
  const float s = static_cast<float>(symbolPlusOne - 1);
  int n = 0;
  for (int r = 0; r < 3; ++r) n += cells[r] == s ? 1 : 0;
  return n;
}

int Any7(const float cells[3]) {
  int n = 0;
  for (int r = 0; r < 3; ++r) n += IsSevenGroup(cells[r]) ? 1 : 0;
  return n;
}

int AnyBar(const float cells[3]) {
  int n = 0;
  for (int r = 0; r < 3; ++r) n += IsBarGroup(cells[r]) ? 1 : 0;
  return n;
}

int AnyBlank(const float blankReels[3], int k) {
  int n = k;
  for (int r = 0; r < 3; ++r) n += blankReels[r] != 0.f ? 1 : 0;
  return n;
}

int CheckLongSpin(const float cells[3], int symbolPlusOne) {
  const float s = static_cast<float>(symbolPlusOne - 1);
  return cells[0] == s && cells[1] == s ? 1 : 0;
}

LinePay EvaluateLine(const float cells[3], int bonusIconID, int blankReelCount) {
  const float bonus = static_cast<float>(bonusIconID);
  const uint32_t reels = static_cast<uint32_t>(std::clamp(blankReelCount, 0, kBlankReelCounts - 1));
  const LineCells line = CombineCells(ClassifyCell(cells[0], bonus), ClassifyCell(cells[1], bonus),
                                      ClassifyCell(cells[2], bonus), reels);
  const Combination& c = kTables.combinations[static_cast<size_t>(line.combination)];
  const PayRule& rule = kPayRules[static_cast<size_t>(line.rule - 1)];
  LinePay pay;
  pay.basePay = rule.pay;
  pay.multiplied = rule.multiplied;
  pay.multiplier = c.multiplier;
  pay.rule = line.rule;
  pay.bonusCount = c.bonusCount;
  pay.bonusOnly = c.bonusOnly;
  return pay;
}

float WinningValue(const LinePay& pay, float betPerLine, bool doublePayout) {
  // b x 1 and x 1 are exact, so these products equal the step-by-step rule.
  float value = pay.basePay * static_cast<float>(pay.multiplied ? pay.multiplier : 1);
  value *= betPerLine;
  return value * static_cast<float>(doublePayout ? 2 : 1);
}

void EvaluateFace(const FaceInput& input, FaceResult& result) {
  SV_CHECK(input.lineNumbers.size() <= static_cast<size_t>(kMaxPaylines), "more paylines than a face result holds");
  const int lineTotal = static_cast<int>(std::min<size_t>(input.lineNumbers.size(), kMaxPaylines));
  const int lineCount = input.lineCount;
  const std::array<int32_t, 3>* lines = input.lineNumbers.data();
  const uint32_t blankReels = static_cast<uint32_t>(AnyBlank(input.blankReel.data(), 0));
  // x 2 is exact, so (b x M x bet) x 2 == b x M x (bet x 2).
  const float betFactor = input.betPerLine * static_cast<float>(input.doublePayout ? 2 : 1);
  std::array<int32_t, kReelCount> shownMask;  // all ones when the reel did not stop blank
  for (int r = 0; r < kReelCount; ++r) shownMask[r] = -static_cast<int32_t>(input.blankReel[r] == 0.f);
  const std::array<uint32_t, kFaceCellCount> cellClass = ClassifyFace(input, shownMask);
  int32_t bonusState = 0;
  uint32_t longSpin = 0;
  float total = 0;
  for (int a = 0; a < lineTotal; ++a) {
    LineResult& line = result.lines[a];
    if (a >= lineCount) {
      ClearLine(line);
      continue;
    }
    const std::array<int32_t, 3> cells = lines[a];
    const uint32_t c0 = cellClass[cells[0]], c1 = cellClass[cells[1]], c2 = cellClass[cells[2]];
    const LineCells eval = CombineCells(c0, c1, c2, blankReels);
    bonusState |= kTables.bonusState[eval.combination];
    longSpin |= c0 & c1 & kExactBonusFlag;
    const float value = kTables.unitPay[eval.rule * kCombinations + eval.combination] * betFactor;
    const bool winner = eval.rule != kRuleCount;
    line.rule = eval.rule;
    line.winner = winner;
    line.winningValue = value;  // 0 when b is 0
    total += value;
    line.winningIconIDs = {kNoWinningRow, kNoWinningRow, kNoWinningRow};
    // Winners are few (about one line in ten), so this branch is mostly predicted right.
    if (winner)
      for (int j = 0; j < 3; ++j)
        if (shownMask[j]) line.winningIconIDs[j] = cells[j] - 3 * j;  // the reel's own row
  }
  result.lineTotal = lineTotal;
  result.tempBonusState = bonusState;
  result.longSpin = longSpin != 0;
  result.totalWin = total;
}

FaceResult EvaluateFace(const FaceInput& input) {
  FaceResult result;
  EvaluateFace(input, result);
  return result;
}

}  // namespace sv
