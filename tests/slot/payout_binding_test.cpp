// The slot machine's payout binding: the face, blank stops, active lines, bet and boost handed
// to the shared evaluation, and the verdict written into the lines; the count operations over one
// payline's cells.
#include "slot_world.h"

namespace sv::test {
namespace {

class PayoutBinding : public ::testing::Test {
 protected:
  void SetUp() override { slot_ = &world_.Start(); }
  // Sets the face (cell 3 x reel + row) and blank stops, then evaluates.
  void Evaluate(std::array<int32_t, 9> face, std::array<float, 3> blanks = {0, 0, 0}) {
    slot_->faceIcons.assign(face.begin(), face.end());
    slot_->blankReel.assign(blanks.begin(), blanks.end());
    slot_->CalculatePayout();
  }
  const LineInfo& line(int number) { return slot_->linesInfo.lineInfo[number - 1]; }
  SlotWorld world_;
  RidodEzora* slot_ = nullptr;
};

TEST_F(PayoutBinding, WritesEachLinesWinAndTheRowOfEachReel) {
  // Line 4 crosses top, middle, bottom: 1, 1, 1 pays 10; line 2 (top) 1, 4, 10 nothing.
  Evaluate({1, 2, 3, 4, 1, 10, 10, 2, 1});
  EXPECT_EQ(line(4).winningValue, 10);
  EXPECT_TRUE(line(4).winner);
  EXPECT_EQ(line(4).winningIconIDs, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(line(2).winningValue, 0);
  EXPECT_FALSE(line(2).winner);
  EXPECT_EQ(slot_->tempBonusState, 0);
  EXPECT_FALSE(slot_->longSpin);
}

TEST_F(PayoutBinding, ABlankStoppedReelRecordsNoRow) {
  // Top line: a x2 wild, a blank-stopped middle reel and a bar pays 2.
  Evaluate({5, 2, 3, 4, 4, 4, 1, 2, 3}, {0, 0.5f, 0});
  EXPECT_EQ(line(2).winningValue, 2);
  EXPECT_EQ(line(2).winningIconIDs, (std::vector<int32_t>{0, kNoWinningRow, 0}));
}

TEST_F(PayoutBinding, TheBetPerLineAndTheDoublePayoutScaleEveryWin) {
  struct Case {
    float bet;
    bool doublePayout;
    float middleLine;
  };
  for (const Case& c : {Case{0, false, 50}, Case{1, false, 100}, Case{2, false, 150}, Case{0, true, 100},
                        Case{2, true, 300}}) {
    world_.profile().currentBet = c.bet;
    world_.profile().doubleWinPayout = c.doublePayout;
    Evaluate({1, 4, 2, 3, 4, 10, 10, 4, 1});
    EXPECT_EQ(line(1).winningValue, c.middleLine) << "bet " << c.bet << " double " << c.doublePayout;
  }
}

TEST_F(PayoutBinding, OnlyActiveLinesAreEvaluatedButEveryLineIsClearedAndHidden) {
  Evaluate({4, 1, 2, 4, 3, 10, 4, 2, 1});  // top line 4, 4, 4
  ASSERT_EQ(line(2).winningValue, 50);
  line(2).lineParent->SetActive(true);
  slot_->lineCount = 1;
  Evaluate({4, 1, 2, 4, 3, 10, 4, 2, 1});
  EXPECT_EQ(line(2).winningValue, 0);
  EXPECT_FALSE(line(2).winner);
  EXPECT_FALSE(line(2).lineParent->activeSelf());
}

TEST_F(PayoutBinding, BonusTriggerAndLongSpinTakeEveryActiveLineIntoAccount) {
  // Bonus symbols on the top line only; the last active line shows nothing.
  Evaluate({11, 1, 2, 11, 3, 10, 11, 2, 1});
  EXPECT_EQ(slot_->tempBonusState, 3);
  EXPECT_TRUE(slot_->longSpin);
  // Reels 0 and 1 only: the long spin without a trigger.
  Evaluate({11, 1, 2, 11, 3, 10, 4, 2, 1});
  EXPECT_EQ(slot_->tempBonusState, 0);
  EXPECT_TRUE(slot_->longSpin);
  // Wilds count towards the trigger but not towards the long spin.
  Evaluate({5, 1, 2, 11, 3, 10, 11, 2, 1});
  EXPECT_EQ(slot_->tempBonusState, 3);
  EXPECT_FALSE(slot_->longSpin);
}

TEST_F(PayoutBinding, CountOperationsReadTheLinesCells) {
  // Line 1 (middle): 4, x2 wild, 0; line 3 (bottom): 1, 2, 3 with the last reel blank-stopped.
  slot_->faceIcons = {10, 4, 1, 10, 5, 2, 10, 0, 3};
  slot_->blankReel = {0, 0, 0.5f};
  EXPECT_EQ(slot_->numOfSymbols(0, 4 + 1), 2);         // the top seven and the wild
  EXPECT_EQ(slot_->strictNumOfSymbols(0, 5 + 1), 1);   // the x2 wild alone
  EXPECT_EQ(slot_->any7(0), 2);                         // 0 + 0.5 is no seven any more
  EXPECT_EQ(slot_->anyBar(2), 2);                       // 1, 2 and a blank
  EXPECT_EQ(slot_->anyBlank(0, 1), 2);                  // one blank reel plus 1
  EXPECT_EQ(slot_->checkLongSpin(0, 4 + 1), 0);
  slot_->faceIcons[4] = 4;
  EXPECT_EQ(slot_->checkLongSpin(0, 4 + 1), 1);
}

}  // namespace
}  // namespace sv::test
