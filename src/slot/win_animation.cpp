// Win effects: the frames of a winning symbol, the anticipation effect's fade-out and the
// big-win banner.
#include <algorithm>

#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kAnticipationHideDelay = 1;
constexpr float kBigWinSeconds = 2.5f;
// A winning cell repeats its frames for about this long, so a small win is seen too.
constexpr float kWinAnimationSeconds = 2.2f;
}  // namespace

Task RidodEzora::CheckForAnimatedIcons(int32_t r, int32_t s) {
  if (r < 0 || r >= static_cast<int32_t>(reelInfo.size())) co_return;
  if (s < 0 || s >= static_cast<int32_t>(reelInfo[r].slotOrder.size())) co_return;
  const SlotInfo& slot = reelInfo[r].slotOrder[s];
  if (!slot.canAnimate || slot.ID < 0 || slot.ID >= static_cast<int32_t>(iconInfo.size())) co_return;
  const std::vector<Sprite> frames = iconInfo[slot.ID].spriteAnimation;
  const float wait = iconInfo[slot.ID].animatedFramesPerSecond;
  if (frames.empty()) co_return;
  // The strip may be rebuilt while we wait: hold the position's object, not the record.
  const Ref<GameObject> object = slot.sprite;
  const float cycle = wait * static_cast<float>(frames.size());
  const int32_t cycles = cycle > 0 ? std::max(1, static_cast<int32_t>(kWinAnimationSeconds / cycle)) : 1;
  for (int32_t c = 0; c < cycles && !spinning; ++c) {
    for (const Sprite& frame : frames) {
      if (frame.valid() && object) ShowSprite(object.get(), frame);
      co_await Seconds(wait);
      if (spinning || !object) co_return;
    }
  }
  if (spinning || !object) co_return;
  ShowSprite(object.get(), frames[0]);
  // Clear the mark on the same strip only.
  if (r < static_cast<int32_t>(reelInfo.size()) && s < static_cast<int32_t>(reelInfo[r].slotOrder.size()) &&
      reelInfo[r].slotOrder[s].sprite.get() == object.get())
    reelInfo[r].slotOrder[s].canAnimate = false;
}

Task RidodEzora::HideAnimacijaBonusSpin() {
  co_await Seconds(kAnticipationHideDelay);
  SetShown(animacijaBonusSpin, false);
}

Task RidodEzora::ShowBigWin() {
  SetShown(bigWin, true);
  co_await Seconds(kBigWinSeconds);
  SetShown(bigWin, false);
}

}  // namespace sv
