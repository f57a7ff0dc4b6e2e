// A reel reaching its overshoot point: its stop sound, the bonus landing sound, and when it is
// the last reel the end of the spin: the win is paid, the win button blinks, free spins are
// awarded and the winning cells play their animation.
#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

void RidodEzora::StopReel(int32_t key) {
  if (key < 0 || key >= static_cast<int32_t>(reelInfo.size())) return;
  ReelInfo& reel = reelInfo[key];
  reel.spinning = false;
  if (audioInfo.size() > 1 && audioInfo[1].audioClip.valid() && reel.reel)
    if (auto* source = reel.reel->GetComponent<AudioSource>()) PlayOnce(*source, audioInfo[1]);
  PlayLandingSounds(key);
  if (key != numOfReels - 1) return;

  curSpinSpeed = 0;
  spinning = false;
  if (auto* own = gameObject().GetComponent<AudioSource>()) own->Stop();
  tempBonusCounter = 0;

  const float totalWin = CollectLineResults();
  // A spin that both wins and triggers shows the win first; the bonus word waits for it.
  if (tempBonusState > 0 && winPresenter) bonusWordLead_ = winPresenter->LeadBeforeBonus(totalWin, betPerLine(), activeLines());
  if (tempBonusState > 0) CallBonus();
  const float lead = bonusWordLead_;
  bonusWordLead_ = 0;
  if (totalWin / betPerLine() > 39) displayWinningEffects = true;
  UserData* user = profile();
  if (totalWin > 0) {
    AddCoins(totalWin, true);
    if (user) user->winDoubleBet = true;
    StartWinButtonBlink();
    if (winPresenter) winPresenter->PresentWin(totalWin, betPerLine(), activeLines(), lead);
  } else if (user) {
    user->winDoubleBet = false;
  }
  AwardFreeSpins();
  if (user && user->scattersLeft == 0) {
    if (BonusSpinPanel && BonusSpinPanel->activeSelf()) DarkenButtons();
    else LightenButtons();
  }
  if (displayWinningEffects) StartSequence(ShowBigWin());
  StartWinAnimations();
  UpdateText();
}

// A bonus symbol landing on an active line of reel `key`: heard on the first reel, on the second
// only after one was heard, on the third only after two.
void RidodEzora::PlayLandingSounds(int32_t key) {
  for (int32_t a = 0; a < activeLines(); ++a) {
    const auto cells = LineCells(linesInfo.lineInfo[a]);
    const int32_t cell = cells[key];
    if (cell < 0 || cell >= static_cast<int32_t>(faceIcons.size())) continue;
    const float x = static_cast<float>(faceIcons[cell]) + blankReel[key];
    if (x != static_cast<float>(bonusIconID) || tempBonusCounter < key) continue;
    if (bonusSymbolAudio) {
      bonusSymbolAudio->Stop();
      bonusSymbolAudio->Play();
    }
    tempBonusCounter += 1;
  }
}

// Adds up the lines' wins, offers the bonus spin when a line won nothing and the counter is
// due, and marks the winning cells.
float RidodEzora::CollectLineResults() {
  float total = 0;
  UserData* user = profile();
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (line.winningValue > 0) total += line.winningValue;
    if (line.winningValue == 0 && user && user->counterBonus >= user->nextBonus) SetShown(BonusSpinPanel, true);
    if (line.winner) MarkWinningCells(line);
  }
  return total;
}

void RidodEzora::MarkWinningCells(const LineInfo& line) {
  for (int32_t j = 0; j < 3 && j < static_cast<int32_t>(line.winningIconIDs.size()); ++j) {
    const int32_t reel = payoutOrder == PayoutOrder::fromLeft ? j : 2 - j;
    if (reel < 0 || reel >= static_cast<int32_t>(reelInfo.size())) continue;
    auto& strip = reelInfo[reel].slotOrder;
    const int32_t position = static_cast<int32_t>(strip.size()) - 1 - line.winningIconIDs[j];
    if (position >= 0 && position < static_cast<int32_t>(strip.size())) strip[position].canAnimate = true;
  }
}

void RidodEzora::StartWinButtonBlink() {
  if (buttonInfo.size() <= 5) return;
  ButtonInfo& win = buttonInfo[5];
  tempButtonUp = win.buttonUp;
  tempButtonDown = win.buttonDown;
  win.buttonDown = winBetButtonDown;
  StartSequence(BlinkWinBet());
}

void RidodEzora::StartWinAnimations() {
  for (int32_t r = 0; r < static_cast<int32_t>(reelInfo.size()); ++r) {
    const int32_t n = static_cast<int32_t>(reelInfo[r].slotOrder.size());
    for (int32_t row = 0; row < 3 && n - 1 - row >= 0; ++row) {
      const SlotInfo& cell = reelInfo[r].slotOrder[n - 1 - row];
      if (cell.canAnimate && cell.sprite && winPresenter) winPresenter->GlowCell(*cell.sprite);
      StartSequence(CheckForAnimatedIcons(r, n - 1 - row));
    }
  }
}

}  // namespace sv
