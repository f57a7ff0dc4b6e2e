// The spin and the frame step: a spin is paid for, the trap doors open one after another, the
// fifteen outcomes are drawn and evaluated, and the new symbols drop. Every frame the landed
// symbols are noticed, and the evaluation starts when the top symbol of the last column rests
// (or, if the physics never settles, after a bounded wait). Free spins start themselves.
#include "cascade/drop_verer.h"

#include "cascade/fall_blur.h"
#include "cascade/forced_grid.h"
#include "platform/physics2d.h"

namespace sv {

namespace {
constexpr int32_t kLandSound = 0, kSpinSound = 1, kFreeSpinSound = 2, kNewSymbolsSound = 3;
constexpr float kDoorInterval = 0.1f;
constexpr float kDoorsOpen = 0.5f;
constexpr float kRestHeight = 5;
// The gap between this and the landing test at 0 absorbs jitter: a landed symbol at -0.05 keeps
// its landed state, so its sound does not play again, while one at -0.2 counts as falling.
constexpr float kFallingAgain = -0.1f;
constexpr float kFirstFreeSpinDelay = 2;
constexpr float kFreeSpinDelay = 3;

Rigidbody2D* BodyOf(const SlotInfo& slot) { return slot.sprite ? slot.sprite->GetComponent<Rigidbody2D>() : nullptr; }

// At rest for the machine: not falling, and low enough to be in the grid.
bool Rests(const SlotInfo& slot) {
  // A symbol bouncing upwards passes the speed test too. The height test rules out one that hangs
  // motionless above the grid.
  Rigidbody2D* body = BodyOf(slot);
  return body && body->velocity().y >= 0 && slot.sprite->position().y < kRestHeight;
}
}  // namespace

// Free spins come through here with a Deduction of 0, so remaining free spins are no reason to
// refuse. Every refusal comes before the balance is touched, and a refused spin therefore costs
// nothing.
Task DropVerer::Spin(float Deduction) {
  UserData* user = profile();
  if (spinning || dropping || generatingSymbols || !user || Deduction > user->coins) co_return;
  if (!playable) {
    Refuse("the machine file cannot be played");
    co_return;
  }
  PlaySound(kSpinSound);
  HideFreeSpinAnnouncement();
  // Raised before the first wait, so that a second press while the doors are opening is refused.
  dropping = true;
  totalPayout = 0;
  DisableAllVisuals();
  user->coins -= Deduction;
  user->fluxCoins = user->coins;
  user->SaveBalance();  // kept at once: a game that stops now must not give the price back
  user->UpdateUserInfo();
  // Based on the bet and not on Deduction, so a free spin earns the same experience: 20 lines at
  // 0.25 give 5 either way.
  AddExperience(betPerLine() * static_cast<float>(lineCount));
  UpdateText();
  DarkenButtons();
  generatingSymbols = true;
  // With five doors this takes 0.5 seconds, and the pause after it another 0.5, so the new symbols
  // are drawn about a second after the first door opens.
  for (int32_t t = 0; t < static_cast<int32_t>(trapDoors.size()); ++t) {
    if (trapDoors[t]) trapDoors[t]->gameObject().SetActive(false);
    co_await Seconds(kDoorInterval);
  }
  co_await Seconds(kDoorsOpen);
  // The order matters: the IDs are drawn, a forced grid may replace them, and only then is the
  // payout calculated. The result is settled before the new symbols are dropped.
  PopulateFaceIcons(true);
  ApplyForcedGrid();
  CalculatePayout();
  StartSequence(GenerateNewColumns());
  for (const Ref<SpriteRenderer>& door : trapDoors)
    if (door) door->gameObject().SetActive(true);
  PlaySound(kNewSymbolsSound);
}

void DropVerer::ApplyForcedGrid() {
  ForcedGrid& forced = engine().process().Get<ForcedGrid>();
  if (!forced.pending) return;
  // Cleared at once, so a forced grid serves a single spin.
  forced.pending = false;
  for (int32_t c = 0; c < kGridColumns; ++c)
    for (int32_t s = 0; s < kColumnSlots; ++s) reelInfo[c].slotOrder[s].ID = forced.cells[GridCell(c, SlotRow(s))];
  // CalculatePayout reads faceIcons and not the slots, so the face must be brought in line with
  // the IDs just written.
  PopulateFaceIcons(false);
}

void DropVerer::OnFrame() {
  BackKey();
  PointerInput();
  if (displayWinningEffects) BlinkWinningLines();
  if (scattersLeft > 0) {
    ShowFreeSpinsLeft();
    EngageScatters();
  }
  if (spinning) DetectLandings();
  BlurFallingSymbols();
}

void DropVerer::BlurFallingSymbols() {
  if (!currentSymbolBundle) return;
  for (GameObject* symbol : currentSymbolBundle->children()) {
    auto* sprite = symbol->GetComponent<SpriteRenderer>();
    auto* body = symbol->GetComponent<Rigidbody2D>();
    if (sprite && body) sprite->motionBlur = FallBlur(body->velocity().y);
  }
}

// Tracks landings for every symbol, but only the top slot of the last column, or the frame limit,
// lets the cascade go on.
void DropVerer::DetectLandings() {
  for (ReelInfo& column : reelInfo)
    for (SlotInfo& slot : column.slotOrder) {
      Rigidbody2D* body = BodyOf(slot);
      if (!body) continue;
      if (!slot.collided && Rests(slot)) {
        if (!audioInfo.empty() && audioInfo[kLandSound].audioClip.valid())
          if (auto* source = slot.sprite->GetComponent<AudioSource>())
            source->PlayOneShot(audioInfo[kLandSound].audioClip, audioInfo[kLandSound].audioVolume);
        slot.collided = true;
      } else if (slot.collided && body->velocity().y < kFallingAgain) {
        slot.collided = false;
      }
    }
  ++settleFrames;
  const bool topRests = reelInfo.size() == kGridColumns && Rests(reelInfo[kGridColumns - 1].slotOrder[kColumnSlots - 1]);
  // The count has already been raised, so with a limit of 180 the cascade goes on without a
  // resting symbol at the 181st frame. Spin's first drop and each refill share this counter.
  if (!topRests && settleFrames <= kMaxSettleFrames) return;
  if (!topRests) engine().log().Warn("DropVerer: the symbols did not settle; the cascade goes on from the records");
  StartSequence(CheckForWinningSymbols());
}

void DropVerer::ShowFreeSpinsLeft() {
  if (!scatterCountObject) return;
  const std::string left = std::to_string(scattersLeft);
  if (scatterCountObject->text != left) scatterCountObject->text = left;
}

// Holds the timer at 3 seconds while symbols fall and counts it down otherwise. The next free spin
// starts when it drops below 0, or sooner after an award, for which EndSpin sets it to 2 seconds.
void DropVerer::EngageScatters() {
  if (scatterObject && !scatterObject->activeSelf()) scatterObject->SetActive(true);
  if (spinning) {
    scatterTimer = kFreeSpinDelay;
    return;
  }
  scatterTimer -= engine().deltaTime();
  if (scatterTimer >= 0) return;
  StartSequence(Spin(0));
  scatterTimer = kFreeSpinDelay;
  scattersLeft -= 1;
  // The counter is hidden as the last free spin starts, not when it ends.
  if (scattersLeft == 0 && scatterObject) scatterObject->SetActive(false);
}

// Runs once per spin, on the drop that pays nothing. An award is added to the free spins still
// left, so 10 won with 2 remaining make 12.
void DropVerer::EndSpin() {
  if (tempScatter > 0) {
    AnnounceFreeSpins(tempScatter);
    scatterTimer = kFirstFreeSpinDelay;
    scattersLeft += tempScatter;
    tempScatter = 0;
    if (specialAudio && audioInfo.size() > kFreeSpinSound) {
      if (specialAudio->isPlaying()) specialAudio->Stop();
      specialAudio->SetVolume(audioInfo[kFreeSpinSound].audioVolume);
      specialAudio->PlayOneShot(audioInfo[kFreeSpinSound].audioClip);
    }
  }
  // The buttons stay dark between free spins and light up after the last one. Lowering dropping is
  // unconditional, since Spin would otherwise refuse the next free spin.
  if (scattersLeft == 0) LightenButtons();
  dropping = false;
}

void DropVerer::Refuse(const char* what) const { engine().log().Warn(std::string("DropVerer: spin refused: ") + what); }

}  // namespace sv
