/*
 * Turns a win into sound, text and motion. PresentWin picks the tier and plays its jingle, then
 * starts either the rising amount or the banner's count-up as a sequence that runs over later
 * frames. `wins` doubles as a token for these two: each keeps the value it started with, and a
 * newer win or Clear changes it, so an outdated sequence leaves the shared texts and objects
 * alone. Glows don't use the token; they end when their object is gone or their time is up.
 */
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
constexpr float kGlowPulsesPerSecond = 2;
constexpr float kGlowLowAlpha = 0.35f;
// Before a bonus word, a banner win keeps the screen this long and a smaller win this long; the
// banner's count ends a little before, so the full amount is read.
constexpr float kBannerLead = 1.6f;
constexpr float kRiseLead = 1.2f;
constexpr float kFullAmountHold = 0.35f;

// At least one frame comes out, so callers can divide by the count, and the floor on the step
// covers a zero delta time. For example, 1.25 s at 0.25 s a frame gives 5.
int32_t FramesFor(float seconds, float step) {
  return std::max(1, static_cast<int32_t>(std::ceil(seconds / std::max(step, 1e-4f))));
}
}  // namespace

void WinBannerLook::Inspect(FieldVisitor& v) {
  v.Field("banner", banner);
  v.Field("countSeconds", countSeconds, Range(0.1, 2.4));
  v.Field("coinRate", coinRate, Range(0, 200));
}

void WinPresenter::Inspect(FieldVisitor& v) {
  v.Field("winAudio", winAudio);
  v.Field("winSounds", winSounds);
  v.Field("levelUpSound", levelUpSound);
  v.Field("popupOpenSound", popupOpenSound);
  v.Field("niceWin", niceWin, AtLeast(1));
  v.Field("megaWin", megaWin, AtLeast(1));
  v.Field("epicWin", epicWin, AtLeast(1));
  v.Field("bannerLooks", bannerLooks);
  v.Field("banner", banner);
  v.Field("coinShower", coinShower);
  v.Field("totalWinText", totalWinText);
  v.Field("winRise", winRise);
  v.Field("winRiseText", winRiseText);
  v.Field("bigWinText", bigWinText);
  InspectPrizeRise(v);
  InspectLevelUp(v);
  v.Field("cellGlow", cellGlow);
  v.Field("cellGlowSeconds", cellGlowSeconds, Range(0, 30));
  v.Field("shownBigWin", shownBigWin, kState);
  v.Field("wins", wins, kState);
  v.Field("lastTier", lastTier, kState);
}

void WinPresenter::PresentWin(float amount, float lineBet, int32_t lines, float leadSeconds) {
  const WinTier tier = TierOfWin(amount, lineBet, lines, marks());
  if (tier == WinTier::none) return;
  wins += 1;
  lastTier = static_cast<int32_t>(tier);
  // The tier is not none here, so the index cannot wrap: small gives 0 and epic gives 4.
  const auto sound = static_cast<size_t>(tier) - 1;
  if (sound < winSounds.size()) PlayJingle(winSounds[sound]);
  if (!HasBanner(tier)) {
    StartSequence(RiseAmount(amount));
    return;
  }
  DressBanner(tier);
  const auto look = static_cast<size_t>(tier) - static_cast<size_t>(WinTier::big);
  float seconds = look < bannerLooks.size() ? bannerLooks[look].countSeconds : 1.5f;
  // With a lead of 1.6 s the count gets at most 1.25 s, so the default 1.5 s is cut short.
  if (leadSeconds > 0) seconds = std::min(seconds, std::max(0.1f, leadSeconds - kFullAmountHold));
  StartSequence(CountUpBigWin(amount, seconds));
}

void WinPresenter::DressBanner(WinTier tier) {
  // A tier below big would wrap to a huge index and be turned away by the size test.
  const auto look = static_cast<size_t>(tier) - static_cast<size_t>(WinTier::big);
  if (look >= bannerLooks.size()) return;
  if (banner && bannerLooks[look].banner.valid()) banner->sprite = bannerLooks[look].banner;
  if (coinShower) coinShower->rate = bannerLooks[look].coinRate;
}

float WinPresenter::LeadBeforeBonus(float amount, float lineBet, int32_t lines) const {
  const WinTier tier = TierOfWin(amount, lineBet, lines, marks());
  if (tier == WinTier::none) return 0;
  return HasBanner(tier) ? kBannerLead : kRiseLead;
}

float WinPresenter::CountedWin(float totalPayout) const {
  return counting_ ? std::min(totalPayout, shownBigWin) : totalPayout;
}

void WinPresenter::YieldToBonus() {
  if (winRise) winRise->SetActive(false);
  if (winAudio) winAudio->Stop();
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
  co_await Seconds(PlayAnimationClip(*winRise, kRiseClip));
  // A newer win may have restarted the riser during the wait; hiding it then would cut that win's
  // amount short.
  if (mine == wins && winRise) winRise->SetActive(false);
}

// The banner's amount climbs from 0 with an ease-out, so the last coins come slowly; the WIN
// display shows the same figure on every frame.
Task WinPresenter::CountUpBigWin(float amount, float seconds) {
  const int32_t mine = wins;
  const int32_t frames = FramesFor(seconds, engine().deltaTime());
  counting_ = true;
  for (int32_t f = 1; f <= frames && mine == wins; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    ShowCount(std::round(amount * (1 - (1 - t) * (1 - t))));
    // No wait follows the last frame, so counting_ drops in the same step that shows the full
    // amount. For 100 coins over 4 frames the figures are 44, 75, 94 and 100.
    if (f < frames) co_await NextFrame();
  }
  // After a newer win the flag is no longer this sequence's to lower.
  if (mine == wins) counting_ = false;
}

void WinPresenter::ShowCount(float amount) {
  shownBigWin = amount;
  if (bigWinText) bigWinText->text = FormatWhole(amount);
  if (totalWinText) totalWinText->text = FormatWhole(amount);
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
  const int32_t frames = FramesFor(cellGlowSeconds, step);
  for (int32_t f = 0; f < frames && glow; ++f) {
    // The wave starts at full alpha, falls to 0.35 after a quarter of a second and is back at full
    // after half a second.
    const float phase = static_cast<float>(f) * step * kGlowPulsesPerSecond * 6.2831853f;
    if (auto* picture = glow->GetComponent<SpriteRenderer>())
      picture->color.a = kGlowLowAlpha + (1 - kGlowLowAlpha) * 0.5f * (1 + std::cos(phase));
    co_await NextFrame();
  }
  if (glow) engine().Destroy(*glow);
}

void WinPresenter::Clear() {
  wins += 1;  // ends the riser's and the count-up's sequences without touching a new win
  // An interrupted count-up skips its own reset, so the flag is lowered here.
  counting_ = false;
  if (winRise) winRise->SetActive(false);
  // Glows that finished pulsing are already destroyed, and their references test false.
  for (const Ref<GameObject>& glow : glows_)
    if (glow) engine().Destroy(*glow);
  glows_.clear();
}

}  // namespace sv
