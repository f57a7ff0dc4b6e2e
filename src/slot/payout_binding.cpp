// The slot machine's side of the payout: hands the face, the blank stops and the active
// paylines to the shared face evaluation and writes the verdict into the lines. The count
// operations read one payline's cells and call the shared counts.
#include <algorithm>

#include "slot/ridod_ezora.h"

namespace sv {

// Clears every line before evaluating, because the copy loop at the end reaches only the lines
// that the evaluation covered; a payline past its capacity of 32 stays a loser with value 0.
void RidodEzora::CalculatePayout() {
  tempBonusState = 0;
  longSpin = false;
  for (LineInfo& line : linesInfo.lineInfo) {
    SetShown(line.lineParent, false);
    line.winningValue = 0;
    line.winner = false;
  }

  FaceInput input;
  for (size_t i = 0; i < input.faceIcons.size() && i < faceIcons.size(); ++i) input.faceIcons[i] = faceIcons[i];
  for (size_t r = 0; r < input.blankReel.size() && r < blankReel.size(); ++r) input.blankReel[r] = blankReel[r];
  // The input only borrows these cells, so the list is completed before it is handed over and must
  // stay unchanged until EvaluateFace returns; a later push_back could move the storage.
  lineCells_.clear();
  for (const LineInfo& line : linesInfo.lineInfo) lineCells_.push_back(LineCells(line));
  input.lineNumbers = lineCells_;
  input.lineCount = activeLines();
  input.bonusIconID = bonusIconID;
  input.betPerLine = betPerLine();
  // Without a profile the win is not doubled.
  input.doublePayout = profile() && profile()->doubleWinPayout;
  EvaluateFace(input, faceResult_);

  tempBonusState = faceResult_.tempBonusState;
  longSpin = faceResult_.longSpin;
  const int32_t evaluated = std::min(faceResult_.lineTotal, lineTotal());
  for (int32_t a = 0; a < evaluated; ++a) {
    const LineResult& result = faceResult_.lines[a];
    LineInfo& line = linesInfo.lineInfo[a];
    line.winningValue = result.winningValue;
    line.winner = result.winner;
    // A losing line keeps its earlier winningIconIDs, so readers must check winner first.
    if (result.winner) line.winningIconIDs.assign(result.winningIconIDs.begin(), result.winningIconIDs.end());
  }
}

// Adds the reel's blank value to the icon ID: ID 3 on a reel stopped at 0.5 becomes 3.5, which
// equals no whole ID and so drops out of the symbol counts.
void RidodEzora::LineCellValues(int32_t a, float cells[3]) const {
  if (a < 0 || a >= lineTotal()) {
    for (int r = 0; r < 3; ++r) cells[r] = -100;  // no such line: matches no symbol
    return;
  }
  const auto line = LineCells(linesInfo.lineInfo[a]);
  for (int r = 0; r < 3; ++r) {
    const int32_t cell = line[r];
    const float id = cell >= 0 && cell < static_cast<int32_t>(faceIcons.size()) ? static_cast<float>(faceIcons[cell]) : 0;
    cells[r] = id + (r < static_cast<int>(blankReel.size()) ? blankReel[r] : 0);
  }
}

// The symbol is passed on as ID + 1, so 11 counts cells holding 10, plus wilds.
int32_t RidodEzora::numOfSymbols(int32_t a, int32_t symbol) {
  float cells[3];
  LineCellValues(a, cells);
  return NumOfSymbols(cells, symbol);
}

int32_t RidodEzora::strictNumOfSymbols(int32_t a, int32_t symbol) {
  float cells[3];
  LineCellValues(a, cells);
  return StrictNumOfSymbols(cells, symbol);
}

int32_t RidodEzora::checkLongSpin(int32_t a, int32_t symbol) {
  float cells[3];
  LineCellValues(a, cells);
  return CheckLongSpin(cells, symbol);
}

int32_t RidodEzora::anyBar(int32_t a) {
  float cells[3];
  LineCellValues(a, cells);
  return AnyBar(cells);
}

int32_t RidodEzora::any7(int32_t a) {
  float cells[3];
  LineCellValues(a, cells);
  return Any7(cells);
}

// Blank stops belong to whole reels, so the line is ignored. bonSymb is a starting count, not an
// ID: blanks of 0.5, 0, 0.5 with bonSymb 1 give 3.
int32_t RidodEzora::anyBlank(int32_t /*a*/, int32_t bonSymb) {
  float blanks[3] = {0, 0, 0};
  for (size_t r = 0; r < 3 && r < blankReel.size(); ++r) blanks[r] = blankReel[r];
  return AnyBlank(blanks, bonSymb);
}

}  // namespace sv
