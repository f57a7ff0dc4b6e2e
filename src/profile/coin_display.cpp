// The balance and its display: AddCoins, the count-up of the displayed balance with its loop and
// end sounds, and the three heads-up displays.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/coin_format.h"
#include "profile/user_data.h"

namespace sv {

namespace {

constexpr size_t kLoopSound = 0;  // audioInfo roles
constexpr size_t kEndSound = 1;
constexpr float kExpBarFullScale = 148.5f;

void SetClip(AudioSource& source, const AudioInfo& info) {
  source.clip = info.audioClip;
  source.volume = info.audioVolume;
}

// The count-up speed after one more frame: the integer part of speed + growth, kept in range.
int32_t GrownSpeed(int32_t speed, float growth) {
  const double next = std::trunc(static_cast<double>(speed) + growth);
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  if (std::isnan(next)) return speed;
  return static_cast<int32_t>(std::clamp(next, kMin, kMax));
}

}  // namespace

void UserData::AddCoins(float amount, bool increment, int32_t speed) {
  coins += amount;
  SaveCoins(coins);
  incrementMuliplier = speed * 10;
  fluxInc = amount / 500 + 4;
  if (amount >= 0 && !increment) {
    fluxCoins = coins;
    PlayEndSound();
  }
  UpdateUserInfo();
}

void UserData::UpdateUserInfo() {
  ShowCoins();
  if (levelText) levelText->text = std::to_string(level);
  if (expText) expText->text = FormatWhole(experience) + " / " + FormatWhole(experienceToLevel);
}

void UserData::ShowCoins() {
  if (coinText) coinText->text = FormatWhole(fluxCoins);
}

void UserData::SetExpBarScale() {
  if (!expBar) return;
  const float span = experienceToLevel - lastLevelExperience;
  const float progress = span > 0 ? (experience - lastLevelExperience) / span : 0.0f;
  expBar->gameObject().transform.localScale.x = progress * kExpBarFullScale;
}

// --- Frame steps ------------------------------------------------------------------------------------

// Moves the display towards the balance at the current speed, which grows every frame.
void UserData::CountUpDisplay() {
  if (!(fluxCoins < coins)) return;
  fluxCoins = std::min(coins, fluxCoins + incrementMuliplier * engine().deltaTime());
  incrementMuliplier = GrownSpeed(incrementMuliplier, fluxInc);
  ShowCoins();
  PlayLoopSound();
}

// A loss (or anything else that put the display above the balance) shows at once.
void UserData::ClampDisplayToBalance() {
  if (!(coins < fluxCoins)) return;
  fluxCoins = coins;
  ShowCoins();
}

void UserData::EndCountUpSound() {
  AudioSource* source = audioSource();
  if (fluxCoins == coins && source && source->loop) PlayEndSound();
}

// --- Sounds -------------------------------------------------------------------------------------------

void UserData::PlayLoopSound() {
  AudioSource* source = audioSource();
  if (!source || source->isPlaying()) return;
  if (audioInfo.size() > kLoopSound) {
    if (source->clip != audioInfo[kLoopSound].audioClip) SetClip(*source, audioInfo[kLoopSound]);
    source->loop = true;
    source->volume = audioInfo[kLoopSound].audioVolume;
  } else {
    source->loop = true;
  }
  source->Play();
}

void UserData::PlayEndSound() {
  AudioSource* source = audioSource();
  if (!source) return;
  if (audioInfo.size() > kEndSound) {
    PlayOnce(*source, audioInfo[kEndSound]);
    return;
  }
  source->loop = false;
  source->Stop();
}

}  // namespace sv
