// The spin and the frame step: a spin is paid for, the strips are rebuilt and evaluated before
// any reel moves, and then the reels fall at 70 units per second (15 for a slowed last reel),
// stop at their overshoot point and spring back to rest. Running reels blur their symbols.
#include "profile/saturating.h"
#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {

constexpr float kSpinSpeed = 70;
constexpr float kSlowSpinSpeed = 15;
constexpr float kSpinStartDelay = 0.4f;
// A running reel's symbols streak as far as they travel in a 60 Hz frame; once the reel stops the
// streak fades by this rate per second and is dropped below kBlurGone.
constexpr float kBlurSeconds = 1.0f / 60;
constexpr float kBlurFadePerSecond = 12;
constexpr float kBlurGone = 0.02f;

void SetHeight(GameObject& object, float y) {
  Vec3 position = object.position();
  position.y = y;
  object.SetPosition(position);
}

void SetSpriteBlur(GameObject& object, float blur) {
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->motionBlur = blur;
  for (GameObject* child : object.children()) SetSpriteBlur(*child, blur);
}

void EaseOutBlur(ReelInfo& reel, float deltaTime) {
  if (reel.blur <= 0) return;
  reel.blur *= 1 - Clamp01(kBlurFadePerSecond * deltaTime);
  if (reel.blur < kBlurGone) reel.blur = 0;
  SetSpriteBlur(*reel.reel, reel.blur);
}

}  // namespace

Task RidodEzora::Spin(float Deduction) {
  if (UserData* user = profile()) {
    user->counterBonus = SaturatingAdd(user->counterBonus, 1);
    if (user->coins < 10) isOutOfMoney = true;
    if (user->winDoubleBet) setDefaultButtonLeaderBoard();
    if (user->doubleWinEnabled && !user->doubleWinPayout) {
      user->counterDoubleWin = SaturatingAdd(user->counterDoubleWin, 1);
      if (user->counterDoubleWin >= user->nextDoubleWinPopup) {
        doubleWin = true;
        user->counterDoubleWin = 0;
        co_return;
      }
    }
  }
  slowSpeed = false;
  UserData* user = profile();
  if (BalanceShortFor(Deduction)) ShowShortBalanceHint();
  if (spinning || !user || user->inBonusGame || Deduction > user->coins) co_return;

  effectsTimer = 0;
  totalPayout = 0;
  displayWinningEffects = false;
  if (coinShower) coinShower->emitting = false;
  if (winPresenter) winPresenter->Clear();
  DarkenButtons();
  UpdateText();
  PlaySpinSound();
  spinning = true;
  co_await Seconds(kSpinStartDelay);

  if (UserData* payer = profile()) {
    payer->coins -= Deduction;
    payer->fluxCoins = payer->coins;
    payer->SaveBalance();
  }
  AddExperience(betPerLine() * static_cast<float>(lineCount));

  ForcedFace& forced = engine().process().Get<ForcedFace>();
  if (forced.pending) {
    forcedFace_ = forced;
    forced.pending = false;
  }
  GenerateNewReels();
  forcedFace_.reset();
  CalculatePayout();
  StartReels();
}

// Puts the next clip into audioInfo[0], so the clips share that entry's settings; three clips play
// in the order 0, 1, 2, 0.
void RidodEzora::PlaySpinSound() {
  if (!spinsAudio.empty()) {
    const int32_t last = static_cast<int32_t>(spinsAudio.size()) - 1;
    if (spinsAudioCounter < 0 || spinsAudioCounter > last) spinsAudioCounter = 0;
    if (!audioInfo.empty()) audioInfo[0].audioClip = spinsAudio[spinsAudioCounter];
    spinsAudioCounter += 1;
    if (spinsAudioCounter > last) spinsAudioCounter = 0;
  }
  if (audioInfo.empty() || !audioInfo[0].audioClip.valid()) return;
  if (auto* source = gameObject().GetComponent<AudioSource>()) PlayOnce(*source, audioInfo[0]);
}

void RidodEzora::StartReels() {
  for (ReelInfo& reel : reelInfo) {
    reel.spinning = true;
    if (!reel.reel) continue;
    if (auto* source = reel.reel->GetComponent<AudioSource>()) {
      if (audioInfo.size() > 1) source->SetVolume(audioInfo[1].audioVolume);
      source->rolloff = Rolloff::Linear;
      source->spatialBlend = 0;
    }
  }
}

void RidodEzora::OnFrame() {
  if (prevIconCount != iconsPerReel) GenerateNewReels();
  if (generatingLine) GenerateNewLine();
  PointerInput();
  FadeBonusPictures();
  if (spinning) MoveReels();
  if (displayWinningEffects) BlinkWinningLines();
  FreeSpinStep();
  CountDownShortBalanceHint();
  SpringBack();
  UpdatePanelsAndTimers();
}

void RidodEzora::MoveReels() {
  curSpinSpeed = slowSpeed ? kSlowSpinSpeed : kSpinSpeed;
  const float step = curSpinSpeed * engine().deltaTime();
  for (int32_t k = 0; k < static_cast<int32_t>(reelInfo.size()); ++k) {
    ReelInfo& reel = reelInfo[k];
    if (!reel.spinning || !reel.reel) continue;
    reel.blur = curSpinSpeed * kBlurSeconds;
    SetSpriteBlur(*reel.reel, reel.blur);
    const float overshoot = reel.targetPosition - static_cast<float>(reboundAmount);
    // Compare the height we set, not the one read back through the parent's transform.
    const float y = MoveTowards(reel.reel->position().y, overshoot, step);
    SetHeight(*reel.reel, y);
    if (y != overshoot) continue;
    StopReel(k);
    if (k == 2) {
      StartSequence(HideAnimacijaBonusSpin());
    } else if (k == 1 && longSpin) {
      slowSpeed = true;
      SetShown(animacijaBonusSpin, true);
    }
  }
}

void RidodEzora::SpringBack() {
  const float t = Clamp01(static_cast<float>(reboundSpeed) * engine().deltaTime());
  for (ReelInfo& reel : reelInfo) {
    if (reel.spinning || !reel.reel) continue;
    EaseOutBlur(reel, engine().deltaTime());
    const float y = reel.reel->position().y;
    if (y < reel.targetPosition) SetHeight(*reel.reel, y + (reel.targetPosition - y) * t);
  }
}

}  // namespace sv
