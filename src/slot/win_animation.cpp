// Win effects: the frames of a winning symbol, the anticipation effect's fade-out and the
// big-win banner.
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kAnticipationHideDelay = 1;
constexpr float kBigWinSeconds = 2.5f;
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
  const size_t last = frames.size() - 1;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].valid() && object) ShowSprite(object.get(), frames[i]);
    if (spinning) continue;
    co_await Seconds(wait);
    if (spinning || i != last) continue;
    if (object) ShowSprite(object.get(), frames[0]);
    // Clear the mark on the same strip only.
    if (r < static_cast<int32_t>(reelInfo.size()) && s < static_cast<int32_t>(reelInfo[r].slotOrder.size()) &&
        reelInfo[r].slotOrder[s].sprite.get() == object.get())
      reelInfo[r].slotOrder[s].canAnimate = false;
  }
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
