#pragma once
// Payout evaluation of the three-reel machine: the per-line counts, the fixed paytable with its
// multiplying wilds and blank pays, and the evaluation of a whole face against the paylines.
// Pure functions over plain values, shared by the slot machine and the math tools.
#include <array>
#include <cstdint>
#include <span>

namespace sv {

inline constexpr int kReelCount = 3;
inline constexpr int kFaceCellCount = 9;      // cell 3 x reel + row, row 0 at the top
inline constexpr int kMaxPaylines = 32;       // fixed capacity of a FaceResult
inline constexpr int32_t kNoWinningRow = 4;   // winningIconIDs value of a blank-stopped reel
inline constexpr int kRuleCount = 20;         // paytable rules 1..20; 20 pays nothing

// The count operations over one line's three cell values (x_r = face ID + blankReel[r]).
// Symbol arguments are passed as ID + 1, as the machine has always called them.

// Cells equal to symbolPlusOne - 1 or holding any wild (5, 6, 7, 8).
int NumOfSymbols(const float cells[3], int symbolPlusOne);
// Cells exactly equal to symbolPlusOne - 1.
int StrictNumOfSymbols(const float cells[3], int symbolPlusOne);
// Cells in the seven group: 0, 4 or any wild.
int Any7(const float cells[3]);
// Cells in the bar group: 1, 2, 3 or any wild.
int AnyBar(const float cells[3]);
// Reels whose blank value is non-zero, plus k.
int AnyBlank(const float blankReels[3], int k);
// 1 when the first two cells are exactly symbolPlusOne - 1 (wilds do not count), else 0.
int CheckLongSpin(const float cells[3], int symbolPlusOne);

// One rule of the fixed paytable. Fixed pays ignore the wild multiplier.
struct PayRule {
  int rule;               // 1..20, tried in this order
  float pay;              // b
  bool multiplied;        // pays b x M
  const char* condition;  // the rule's condition, for paytable screens and reports
};
// The twenty rules in order; rule 20 pays nothing.
const std::array<PayRule, kRuleCount>& PayRules();

// The paytable's verdict on one line, before bet, wild multiplier and boost are applied.
struct LinePay {
  float basePay = 0;        // b: 0 when nothing pays
  bool multiplied = false;  // the rule's pay is b x multiplier
  int multiplier = 1;       // M = 2^W2 x 3^W3 x 4^W4 x 5^W5
  int rule = kRuleCount;    // 1..20, the first rule whose condition holds
  int bonusCount = 0;       // B: bonus symbols plus wilds
  int bonusOnly = 0;        // Bn: bonus symbols alone
};

// Evaluates one line; blankReelCount is the number of blank-stopped reels of the face.
LinePay EvaluateLine(const float cells[3], int bonusIconID, int blankReelCount);

// Coins a line pays: b (x M when multiplied) x bet per line, doubled by the double-payout boost.
float WinningValue(const LinePay& pay, float betPerLine, bool doublePayout);

// One face with everything its evaluation reads. The lines are borrowed, not copied.
struct FaceInput {
  std::array<int32_t, kFaceCellCount> faceIcons{};
  std::array<float, kReelCount> blankReel{};               // 0 or 0.5 per reel
  std::span<const std::array<int32_t, 3>> lineNumbers;     // per payline: firstReel, secondReel+3, thirdReel+6
  int lineCount = 0;                                       // active lines: the first lineCount paylines
  int bonusIconID = 0;
  float betPerLine = 1;
  bool doublePayout = false;
};

// Result of one line: what the slot machine stores in its LineInfo.
struct LineResult {
  float winningValue = 0;  // coins, 0 for none
  bool winner = false;
  int rule = 0;            // paytable rule 1..20; 0 for an inactive line
  // Per reel, the row whose cell plays the win animation: the reel's own row on this line, or
  // kNoWinningRow for a blank-stopped reel and for every reel of a line that does not win.
  std::array<int32_t, 3> winningIconIDs{kNoWinningRow, kNoWinningRow, kNoWinningRow};
};

struct FaceResult {
  std::array<LineResult, kMaxPaylines> lines{};  // one per payline, active or not
  int lineTotal = 0;                              // paylines written into `lines`
  int32_t tempBonusState = 0;                     // 3 when the face triggers a bonus game, else 0
  bool longSpin = false;                          // the bonus symbol on reels 0 and 1 of an active line
  float totalWin = 0;                             // the spin's win: the line values added in order
};

// Evaluates a face against every payline. Fills `result` in place so that a caller that keeps
// one result allocates nothing per spin. At most kMaxPaylines paylines are read; cell r of a
// payline must lie on reel r (3r .. 3r+2).
void EvaluateFace(const FaceInput& input, FaceResult& result);
FaceResult EvaluateFace(const FaceInput& input);

}  // namespace sv
