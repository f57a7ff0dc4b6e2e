/*
 * Checks payline evaluation from the bottom up: counts over three cells, then one line through
 * EvaluateLine, then a whole face through EvaluateFace. A cell's value is its symbol plus its
 * reel's blank value, so a stop of 0.5 turns 4 into 4.5, which equals no symbol. The table of
 * named faces feeds the face, bet and line tests, while LiteralRule recomputes the matching rule
 * from the counts as a second opinion for an exhaustive sweep. Random faces then tie the face
 * totals, bonus trigger and long spin back to the line results, so a change in one layer shows up
 * against the other.
 */
#include "slot/payout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random.h"

namespace sv {
namespace {

constexpr int kBonus = 11;   // the shipped machine's bonus symbol
constexpr int kNothing = 9;  // a symbol without a paytable role
constexpr float B = 0.5f;     // blank stop

// One payline across the middle row; the rest of the face holds symbols without a role.
const std::array<int32_t, 3> kMiddleLine[] = {{1, 4, 7}};

// One expected verdict. The rule is the 1-based position in PayRules(), and the pay already
// includes the wild multipliers: {5, 8, 4} matches rule 5 with base 50 and pays 50 x 2 x 5 = 500.
// Rules 1 to 4 are fixed amounts instead, so three x2 wilds pay 1000, not 8000.
struct FaceCase {
  const char* name;
  std::array<int32_t, 3> symbols;  // left, middle, right cell of the line
  std::array<float, 3> blanks;
  float pay;                       // coins at 1 coin per line, no boost
  int rule;
  // Independent of the pay: wilds count as bonus symbols here, so {5, 8, 5} triggers as well as
  // paying 3000, while three real bonus symbols trigger and pay nothing.
  bool bonus;                      // triggers the bonus game
};

const FaceCase kFaces[] = {
    // Worked values.
    {"three top sevens", {4, 4, 4}, {0, 0, 0}, 50, 5, false},
    {"x2 wild with two top sevens", {5, 4, 4}, {0, 0, 0}, 100, 5, false},
    {"x5 wild between top sevens", {4, 8, 4}, {0, 0, 0}, 250, 5, false},
    {"x2 and x5 wilds with a top seven", {5, 8, 4}, {0, 0, 0}, 500, 5, false},
    {"three x2 wilds pay fixed and trigger", {5, 5, 5}, {0, 0, 0}, 1000, 4, true},
    {"two x2 wilds and a x5 wild", {5, 8, 5}, {0, 0, 0}, 3000, 1, true},
    {"mixed bars", {1, 2, 3}, {0, 0, 0}, 5, 15, false},
    {"x2 wild with mixed bars", {5, 2, 3}, {0, 0, 0}, 10, 15, false},
    {"any seven with a x2 wild", {0, 4, 5}, {0, 0, 0}, 50, 8, false},
    {"x2 wild, blank middle reel, bar", {5, 1, 1}, {0, B, 0}, 2, 19, false},
    {"x2 and x5 wilds with a blank third reel", {5, 8, 1}, {0, 0, B}, 20, 9, false},
    // Edge cases.
    {"x3 wild between top sevens", {4, 6, 4}, {0, 0, 0}, 150, 5, false},
    {"three sevens", {0, 0, 0}, {0, 0, 0}, 25, 8, false},
    {"three bells", {10, 10, 10}, {0, 0, 0}, 40, 6, false},
    {"three bonus symbols pay nothing", {kBonus, kBonus, kBonus}, {0, 0, 0}, 0, 20, true},
    {"bonus symbols count as blanks", {5, kBonus, kBonus}, {0, 0, 0}, 2, 19, true},
    {"every reel blank", {4, 4, 4}, {B, B, B}, 0, 20, false},
    {"nothing in common", {1, 2, 10}, {0, 0, 0}, 0, 20, false},
    {"a wild without a blank", {5, 1, 10}, {0, 0, 0}, 0, 20, false},
    // The remaining rules.
    {"two x2 wilds and a x4 wild", {5, 7, 5}, {0, 0, 0}, 2000, 2, true},
    {"two x2 wilds and a x3 wild", {5, 6, 5}, {0, 0, 0}, 1500, 3, true},
    {"three triple bars", {3, 3, 3}, {0, 0, 0}, 30, 7, false},
    {"triple bars with a x3 wild", {3, 6, 3}, {0, 0, 0}, 90, 7, false},
    {"three double bars", {2, 2, 2}, {0, 0, 0}, 20, 10, false},
    {"double bars with a x2 wild", {2, 5, 2}, {0, 0, 0}, 40, 10, false},
    {"x2 and x4 wilds with a blank", {5, 7, 0}, {0, 0, B}, 16, 11, false},
    {"x2 and x3 wilds with a bonus symbol", {5, 6, kBonus}, {0, 0, 0}, 12, 12, true},
    {"three single bars", {1, 1, 1}, {0, 0, 0}, 10, 13, false},
    {"single bars with a x2 wild", {1, 5, 1}, {0, 0, 0}, 20, 13, false},
    {"two x2 wilds around a blank", {5, 4, 5}, {0, B, 0}, 8, 14, false},
    {"a x5 wild between blanks", {5, 8, 5}, {B, 0, B}, 5, 16, false},
    {"a x4 wild with a blank", {1, 7, 1}, {B, 0, 0}, 4, 17, false},
    {"a x3 wild with a bonus symbol and a blank", {kBonus, 6, 1}, {0, 0, B}, 3, 18, false},
    {"two wilds and a bar pay the bar", {5, 8, 1}, {0, 0, 0}, 100, 13, false},
    {"two wilds and a seven pay any seven", {5, 8, 0}, {0, 0, 0}, 250, 8, false},
    {"a blank value is added as it is", {3, 4, 4}, {1, 0, 0}, 50, 5, false},
};

// Puts the case on the middle row and fills the other six cells with a symbol that has no paytable
// role, so the verdict can come from this line alone.
FaceInput LineFace(const FaceCase& c) {
  FaceInput input;
  input.faceIcons.fill(kNothing);
  for (int r = 0; r < 3; ++r) input.faceIcons[kMiddleLine[0][r]] = c.symbols[r];
  input.blankReel = c.blanks;
  input.lineNumbers = kMiddleLine;
  input.lineCount = 1;
  input.bonusIconID = kBonus;
  return input;
}

// With a single active line, the face's total must equal that line's pay, and a line is a winner
// exactly when it pays more than 0. The state 3 stands for a triggered bonus and 0 for none.
TEST(PayoutTest, FacesPayByTheFirstMatchingRule) {
  for (const FaceCase& c : kFaces) {
    const FaceResult result = EvaluateFace(LineFace(c));
    EXPECT_EQ(result.lines[0].winningValue, c.pay) << c.name;
    EXPECT_EQ(result.lines[0].rule, c.rule) << c.name;
    EXPECT_EQ(result.lines[0].winner, c.pay > 0) << c.name;
    EXPECT_EQ(result.tempBonusState, c.bonus ? 3 : 0) << c.name;
    EXPECT_EQ(result.totalWin, c.pay) << c.name;
  }
}

// The two factors multiply: three top sevens at 3 coins with the double payout give 50 x 3 x 2 =
// 300. The same input is reused, so doublePayout is still set when the bet drops back to 1 and the
// pay is twice the base.
TEST(PayoutTest, BetAndDoublePayoutScaleEveryPay) {
  for (const FaceCase& c : kFaces) {
    FaceInput input = LineFace(c);
    input.betPerLine = 3;
    EXPECT_EQ(EvaluateFace(input).lines[0].winningValue, 3 * c.pay) << c.name;
    input.doublePayout = true;
    EXPECT_EQ(EvaluateFace(input).lines[0].winningValue, 6 * c.pay) << c.name;
    input.betPerLine = 1;
    EXPECT_EQ(EvaluateFace(input).lines[0].winningValue, 2 * c.pay) << c.name;
  }
}

// Feeds the same cases to the line function directly. The caller must do what the face evaluation
// otherwise does: add the blank values to the symbols and pass the number of blank reels
// separately.
TEST(PayoutTest, EvaluateLineAgreesWithTheFace) {
  for (const FaceCase& c : kFaces) {
    float cells[3];
    for (int r = 0; r < 3; ++r) cells[r] = static_cast<float>(c.symbols[r]) + c.blanks[r];
    const LinePay pay = EvaluateLine(cells, kBonus, AnyBlank(c.blanks.data(), 0));
    EXPECT_EQ(WinningValue(pay, 1, false), c.pay) << c.name;
    EXPECT_EQ(pay.rule, c.rule) << c.name;
    EXPECT_EQ(pay.bonusCount >= 3, c.bonus) << c.name;
  }
}

TEST(PayoutTest, CountOperations) {
  struct Case {
    std::array<float, 3> cells;
    // The count functions take the symbol plus one, so 5 asks about symbol 4 and 1 asks about
    // symbol 0.
    int symbolPlusOne;
    int num, strict, any7, anyBar, longSpin;
  };
  // Symbols 5 to 8 are the wilds and count towards a symbol, the sevens and the bars alike. In {5,
  // 4, 8} asked for symbol 4, all three cells count, but only the middle one is a strict match.
  // The long spin looks at the first two cells and ignores the third, so {5, 5, 1} has it for
  // symbol 5.
  const Case cases[] = {
      {{4, 4, 4}, 5, 3, 3, 3, 0, 1},
      {{5, 4, 8}, 5, 3, 1, 3, 2, 0},        // wilds count for N, not for the strict count
      {{5, 5, 1}, 6, 2, 2, 2, 3, 1},        // N(5): a wild that is also the symbol counts once
      {{0, 1, 6}, 1, 2, 1, 2, 2, 0},
      {{2, 3, 10}, 11, 1, 1, 0, 2, 0},
      {{4.5f, 4, 4}, 5, 2, 2, 2, 0, 0},     // a blank-stopped cell matches nothing
      {{9, 9, 7}, 10, 3, 2, 1, 1, 1},       // long spin: the first two cells exactly
      {{9, 5, 9}, 10, 3, 2, 1, 1, 0},       // a wild on reel 1 is no long spin
  };
  for (const Case& c : cases) {
    const std::string name = ::testing::PrintToString(c.cells) + " s+1=" + std::to_string(c.symbolPlusOne);
    EXPECT_EQ(NumOfSymbols(c.cells.data(), c.symbolPlusOne), c.num) << name;
    EXPECT_EQ(StrictNumOfSymbols(c.cells.data(), c.symbolPlusOne), c.strict) << name;
    EXPECT_EQ(Any7(c.cells.data()), c.any7) << name;
    EXPECT_EQ(AnyBar(c.cells.data()), c.anyBar) << name;
    EXPECT_EQ(CheckLongSpin(c.cells.data(), c.symbolPlusOne), c.longSpin) << name;
  }
  const float blanks[3] = {0.5f, 0, 0.5f};
  // The second argument is simply added to the number of blank reels: two blanks give 2 with 0 and
  // 3 with 1.
  EXPECT_EQ(AnyBlank(blanks, 0), 2);
  EXPECT_EQ(AnyBlank(blanks, 1), 3);
}

// The paytable restated from the count operations, rule by rule, as the machine defines it.
int LiteralRule(const float x[3], int bonus, int blankReels) {
  // Strict counts of the x2, x3, x4 and x5 wilds, which are symbols 5 to 8, again passed plus one.
  const int w2 = StrictNumOfSymbols(x, 6), w3 = StrictNumOfSymbols(x, 7);
  const int w4 = StrictNumOfSymbols(x, 8), w5 = StrictNumOfSymbols(x, 9);
  // NumOfSymbols includes the wilds, so they are subtracted to leave the real bonus symbols. If
  // the bonus symbol is itself a wild, as with 5, this comes to 0 and no wild is taken for a
  // blank.
  const int bn = NumOfSymbols(x, bonus + 1) - (w2 + w3 + w4 + w5);
  const int blank = blankReels + bn;
  const auto n = [&](int s) { return NumOfSymbols(x, s + 1); };
  // The fixed wild combinations must come first, because three wilds also satisfy each of the n(s)
  // == 3 tests below: {5, 8, 5} would otherwise stop at rule 5.
  if (w2 == 2 && w5 == 1) return 1;
  if (w2 == 2 && w4 == 1) return 2;
  if (w2 == 2 && w3 == 1) return 3;
  if (w2 == 3) return 4;
  if (n(4) == 3) return 5;
  if (n(10) == 3) return 6;
  if (n(3) == 3) return 7;
  // The order matters when symbol 0 is the bonus symbol: {5, 8, 0} then has three sevens and also
  // one blank next to a x2 and a x5 wild, and it must be rule 8, not rule 9.
  if (Any7(x) == 3) return 8;
  if (w2 == 1 && w5 == 1 && blank == 1) return 9;
  if (n(2) == 3) return 10;
  if (w2 == 1 && w4 == 1 && blank == 1) return 11;
  if (w2 == 1 && w3 == 1 && blank == 1) return 12;
  if (n(1) == 3) return 13;
  if (w2 == 2 && blank == 1) return 14;
  if (AnyBar(x) == 3) return 15;
  // The larger wild is tested first, so a x5 and a x3 wild with a blank give rule 16, not 18. The
  // wild count must be exactly 1: two x5 wilds and a blank match nothing and end at rule 20.
  if (w5 == 1 && blank >= 1) return 16;
  if (w4 == 1 && blank >= 1) return 17;
  if (w3 == 1 && blank >= 1) return 18;
  if (w2 == 1 && blank >= 1) return 19;
  return 20;
}

TEST(PayoutTest, EveryLineMatchesTheRulesAsCounted) {
  // The sweep covers 4 bonus symbols x 8 blank patterns x 12 x 12 x 12 symbols, or 55296 lines.
  // The bonus choices include a seven (0) and a wild (5), where the symbol's two roles overlap.
  for (int bonus : {kBonus, 0, 5, kNothing})
    for (int blanks = 0; blanks < 8; ++blanks)
      for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b)
          for (int c = 0; c < 12; ++c) {
            const int id[3] = {a, b, c};
            float x[3];
            // Bit r of the pattern blanks reel r, so pattern 5 stops reels 0 and 2 on a blank and
            // its bit count gives 2 blank reels.
            for (int r = 0; r < 3; ++r) x[r] = static_cast<float>(id[r]) + ((blanks >> r) & 1 ? 0.5f : 0.f);
            const int blankReels = __builtin_popcount(static_cast<unsigned>(blanks));
            const LinePay pay = EvaluateLine(x, bonus, blankReels);
            const int w = StrictNumOfSymbols(x, 6) + StrictNumOfSymbols(x, 7) + StrictNumOfSymbols(x, 8) +
                          StrictNumOfSymbols(x, 9);
            // The expected multiplier is the product over all wilds on the line: {5, 8, 8} gives 2
            // x 5 x 5 = 50.
            const int m = static_cast<int>(std::pow(2, StrictNumOfSymbols(x, 6)) * std::pow(3, StrictNumOfSymbols(x, 7)) *
                                           std::pow(4, StrictNumOfSymbols(x, 8)) * std::pow(5, StrictNumOfSymbols(x, 9)));
            const std::string name = ::testing::PrintToString(std::vector<float>(x, x + 3)) + " bonus " + std::to_string(bonus);
            ASSERT_EQ(pay.rule, LiteralRule(x, bonus, blankReels)) << name;
            ASSERT_EQ(pay.basePay, PayRules()[pay.rule - 1].pay) << name;
            ASSERT_EQ(pay.bonusCount, NumOfSymbols(x, bonus + 1)) << name;
            ASSERT_EQ(pay.bonusOnly, pay.bonusCount - w) << name;
            ASSERT_EQ(pay.multiplier, m) << name;
            // A line crossing a blank-stopped reel wins only through the blank rules.
            if (blanks != 0) {
              // A half value matches no symbol, so none of the counts can reach 3. That rules out
              // rules 1 to 8, 10, 13 and 15; rule 20 is allowed because it is the line that pays
              // nothing.
              ASSERT_TRUE(pay.rule == 9 || pay.rule == 11 || pay.rule == 12 || pay.rule == 14 || pay.rule >= 16) << name;
            }
          }
}

// The nine shipped paylines: middle, top, bottom, two diagonals, two V shapes, two zigzags.
const std::array<int32_t, 3> kLines[] = {{1, 4, 7}, {0, 3, 6}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
                                         {0, 4, 6}, {2, 4, 8}, {1, 3, 7}, {1, 5, 7}};

FaceInput NineLineFace(std::array<int32_t, 9> face, int activeLines) {
  FaceInput input;
  input.faceIcons = face;
  input.lineNumbers = kLines;
  input.lineCount = activeLines;
  input.bonusIconID = kBonus;
  return input;
}

TEST(PayoutTest, BonusTriggerAndLongSpinTakeEveryActiveLineIntoAccount) {
  constexpr int N = kNothing, K = kBonus;
  struct Case {
    const char* name;
    std::array<int32_t, 9> face;  // cell 3 x reel + row
    int activeLines;
    int32_t bonusState;
    bool longSpin;
  };
  // Lines are activated from the front of the list: the top row is the second line, so a bonus
  // triple there goes unseen with one active line and triggers with two. On the diagonal case,
  // cells 0 and 4 begin two lines, which is enough for the long spin but not for the trigger.
  const Case cases[] = {
      {"bonus triple on line 1, nothing on the last active line", {N, K, N, N, K, N, N, K, N}, 9, 3, true},
      {"bonus triple on the top row, only line 1 active", {K, N, N, K, N, N, K, N, N}, 1, 0, false},
      {"bonus triple on the top row, two lines active", {K, N, N, K, N, N, K, N, N}, 2, 3, true},
      {"bonus on the first two reels of the diagonal", {K, N, N, N, K, N, N, N, N}, 9, 0, true},
      {"a wild on reel 1 is no long spin but counts for the trigger", {K, N, N, 5, N, N, K, N, N}, 9, 3, false},
      {"bonus on reels 0 and 2 only", {K, N, N, N, N, N, K, N, N}, 9, 0, false},
  };
  for (const Case& c : cases) {
    const FaceResult result = EvaluateFace(NineLineFace(c.face, c.activeLines));
    EXPECT_EQ(result.tempBonusState, c.bonusState) << c.name;
    EXPECT_EQ(result.longSpin, c.longSpin) << c.name;
  }
}

TEST(PayoutTest, InactiveLinesAreNotEvaluated) {
  // Three top sevens on every row: all nine lines would pay.
  const FaceResult result = EvaluateFace(NineLineFace({4, 4, 4, 4, 4, 4, 4, 4, 4}, 3));
  // The total counts the lines the machine has, not the active ones. Inactive lines keep rule 0, a
  // number no evaluated line receives.
  EXPECT_EQ(result.lineTotal, 9);
  for (int a = 0; a < 9; ++a) {
    EXPECT_EQ(result.lines[a].winner, a < 3) << "line " << a + 1;
    EXPECT_EQ(result.lines[a].winningValue, a < 3 ? 50 : 0) << "line " << a + 1;
    EXPECT_EQ(result.lines[a].rule, a < 3 ? 5 : 0) << "line " << a + 1;
  }
  EXPECT_EQ(result.totalWin, 150);
}

TEST(PayoutTest, WinningCellsAreEachReelsOwnRowOrNoneOnABlankReel) {
  FaceInput input = NineLineFace({1, 1, 1, 1, 1, 1, 1, 1, 1}, 9);
  FaceResult result = EvaluateFace(input);
  // The recorded number is the row within the reel, not the cell: cells 0, 4 and 8 become rows 0,
  // 1 and 2.
  EXPECT_EQ(result.lines[3].winningIconIDs, (std::array<int32_t, 3>{0, 1, 2}));  // top, middle, bottom
  EXPECT_EQ(result.lines[7].winningIconIDs, (std::array<int32_t, 3>{1, 0, 1}));
  // A x2 wild in the middle with the first reel blank: the V lines win, the first reel shows none.
  input.faceIcons = {1, 1, 1, 1, 5, 1, 1, 1, 1};
  input.blankReel = {0.5f, 0, 0};
  result = EvaluateFace(input);
  // The value 4 means no row. Cells 0, 4 and 6 hold a blank, the wild and a bar, so this line wins
  // by rule 19 and only its first reel has no row; a losing line has 4 on all three reels.
  EXPECT_EQ(result.lines[5].winningIconIDs, (std::array<int32_t, 3>{4, 1, 0}));
  EXPECT_EQ(result.lines[1].winningIconIDs, (std::array<int32_t, 3>{4, 4, 4}));  // no win
  EXPECT_FALSE(result.lines[1].winner);
}

TEST(PayoutTest, FaceAndLineEvaluationAgreeOnRandomFaces) {
  Random random(17);
  // The result is reused for all faces, so a total, flag or line left over from the previous face
  // would break the comparison.
  FaceResult result;
  for (int i = 0; i < 40000; ++i) {
    FaceInput input = NineLineFace({}, 9);
    constexpr int kBonusChoices[] = {kBonus, 0, 5, kNothing};  // also a wild as the bonus symbol
    input.bonusIconID = kBonusChoices[i % 4];
    for (int32_t& id : input.faceIcons) id = random.Range(0, 12);
    for (float& b : input.blankReel) b = random.Range(0, 2) ? 0.5f : 0.f;
    EvaluateFace(input, result);
    float total = 0;
    bool trigger = false, longSpin = false;
    for (int a = 0; a < 9; ++a) {
      float x[3];
      for (int r = 0; r < 3; ++r) x[r] = static_cast<float>(input.faceIcons[kLines[a][r]]) + input.blankReel[r];
      const LinePay pay = EvaluateLine(x, input.bonusIconID, AnyBlank(input.blankReel.data(), 0));
      ASSERT_EQ(result.lines[a].rule, pay.rule);
      ASSERT_EQ(result.lines[a].winningValue, WinningValue(pay, 1, false));
      total += result.lines[a].winningValue;
      trigger |= pay.bonusCount >= 3;
      longSpin |= CheckLongSpin(x, input.bonusIconID + 1) == 1;
    }
    // Exact comparison works because the pays are small whole numbers, which a float adds without
    // rounding.
    ASSERT_EQ(result.totalWin, total);
    ASSERT_EQ(result.tempBonusState, trigger ? 3 : 0);
    ASSERT_EQ(result.longSpin, longSpin);
  }
}

// The face result holds kMaxPaylines lines; a machine with more is refused by its loader, and a
// caller that passes more anyway stops at the check rather than reading past the result.
TEST(PayoutDeathTest, MorePaylinesThanTheResultHoldsStop) {
  const std::vector<std::array<int32_t, 3>> lines(kMaxPaylines + 1, {1, 4, 7});
  FaceInput input = NineLineFace({1, 1, 1, 1, 1, 1, 1, 1, 1}, 9);
  // Only nine lines are active, so it is the length of the line list that must trip the check, not
  // the active count.
  input.lineNumbers = lines;
  EXPECT_DEATH(EvaluateFace(input), "check failed: more paylines than a face result holds");
}

}  // namespace
}  // namespace sv
