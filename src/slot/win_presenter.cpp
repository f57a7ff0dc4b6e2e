#include "slot/win_presenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "profile/coin_format.h"

namespace sv {

namespace {
constexpr const char* kRiseClip = "WinRise";
constexpr const char* kLevelUpClip = "LevelUp";
constexpr float kGlowPulsesPerSecond = 2;
constexpr float kGlowLowAlpha = 0.35f;

float ClipLength(GameObject& object, const char* clip) {
  if (auto* animation = object.GetComponent<Animation>(); animation && animation->HasClip(clip))
    return animation->clips.at(clip).length;
  return 0;
}

void PlayClip(GameObject& object, const char* clip) {
  if (auto* animation = object.GetComponent<Animation>()) animation->Play(clip);
}
}  // namespace

void WinPresenter::Inspect(FieldVisitor& v) {
  v.Field("winAudio", winAudio);
  v.Field("winSounds", winSounds);
  v.Field("levelUpSound", levelUpSound);
  v.Field("popupOpenSound", popupOpenSound);
  v.Field("mediumWin", mediumWin, AtLeast(1));
  v.Field("winRise", winRise);
  v.Field("winRiseText", winRiseText);
  v.Field("bigWinText", bigWinText);
  v.Field("bigWinCountSeconds", bigWinCountSeconds, Range(0, 10));
  v.Field("levelUpBanner", levelUpBanner);
  v.Field("levelUpText", levelUpText);
  v.Field("cellGlow", cellGlow);
  v.Field("cellGlowSeconds", cellGlowSeconds, Range(0, 30));
  v.Field("shownBigWin", shownBigWin, kState);
  v.Field("wins", wins, kState);
}

WinPresenter::WinSize WinPresenter::SizeOf(float amount, float lineBet, bool big, float mediumWin) {
  if (big) return WinSize::big;
  return lineBet > 0 && amount / lineBet >= mediumWin ? WinSize::medium : WinSize::small;
}

void WinPresenter::PresentWin(float amount, float lineBet, bool big) {
  if (amount <= 0) return;
  wins += 1;
  const auto size = static_cast<size_t>(SizeOf(amount, lineBet, big, mediumWin));
  if (size < winSounds.size()) PlayJingle(winSounds[size]);
  if (big) StartSequence(CountUpBigWin(amount));
  else StartSequence(RiseAmount(amount));
}

void WinPresenter::PlayJingle(const AudioInfo& sound) {
  if (winAudio && sound.audioClip.valid()) PlayOnce(*winAudio, sound);
}

// The amount floats up from the bottom row and fades; a newer win takes the riser over.
Task WinPresenter::RiseAmount(float amount) {
  if (!winRise) co_return;
  const int32_t mine = wins;
  if (winRiseText) winRiseText->text = "+" + FormatWhole(amount);
  winRise->SetActive(true);
  PlayClip(*winRise, kRiseClip);
  co_await Seconds(ClipLength(*winRise, kRiseClip));
  if (mine == wins && winRise) winRise->SetActive(false);
}

// The banner's amount climbs from 0 with an ease-out, so the last coins come slowly.
Task WinPresenter::CountUpBigWin(float amount) {
  const int32_t mine = wins;
  const float step = engine().deltaTime();
  const int32_t frames = std::max(1, static_cast<int32_t>(std::ceil(bigWinCountSeconds / std::max(step, 1e-4f))));
  for (int32_t f = 1; f <= frames && mine == wins; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    shownBigWin = std::round(amount * (1 - (1 - t) * (1 - t)));
    if (bigWinText) bigWinText->text = FormatWhole(shownBigWin);
    co_await NextFrame();
  }
}

void WinPresenter::GlowCell(GameObject& cell) {
  if (!cellGlow.valid()) return;
  GameObject& glow = engine().CreateObject("WinGlow");
  auto& picture = glow.AddComponent<SpriteRenderer>();
  picture.sprite = cellGlow;
  picture.sortingOrder = 3;
  glow.SetParent(&cell, false);
  glow.transform.localPosition = {0, 0, -0.05f};
  glows_.push_back(glow.ref());
  StartSequence(PulseGlow(glow.ref()));
}

Task WinPresenter::PulseGlow(Ref<GameObject> glow) {
  const float step = engine().deltaTime();
  const int32_t frames = static_cast<int32_t>(std::ceil(cellGlowSeconds / std::max(step, 1e-4f)));
  for (int32_t f = 0; f < frames && glow; ++f) {
    const float phase = static_cast<float>(f) * step * kGlowPulsesPerSecond * 6.2831853f;
    if (auto* picture = glow->GetComponent<SpriteRenderer>())
      picture->color.a = kGlowLowAlpha + (1 - kGlowLowAlpha) * 0.5f * (1 + std::cos(phase));
    co_await NextFrame();
  }
  if (glow) engine().Destroy(*glow);
}

void WinPresenter::PresentLevelUp(int32_t level) {
  if (levelUpText) levelUpText->text = "LEVEL " + std::to_string(level);
  PlayJingle(levelUpSound);
  StartSequence(ShowLevelUp());
}

Task WinPresenter::ShowLevelUp() {
  if (!levelUpBanner) co_return;
  const int32_t mine = ++levelUps_;
  levelUpBanner->SetActive(true);
  PlayClip(*levelUpBanner, kLevelUpClip);
  co_await Seconds(ClipLength(*levelUpBanner, kLevelUpClip));
  if (mine == levelUps_ && levelUpBanner) levelUpBanner->SetActive(false);
}

void WinPresenter::Clear() {
  wins += 1;  // ends the riser's and the count-up's sequences without touching a new win
  if (winRise) winRise->SetActive(false);
  for (const Ref<GameObject>& glow : glows_)
    if (glow) engine().Destroy(*glow);
  glows_.clear();
}

}  // namespace sv
