// The pick bonus's moment of WinPresenter: a picked chest's prize, large, rising out of the chest
// to where its label stays. A newer pick takes the riser over.
#include "platform/engine.h"
#include "platform/inspect.h"
#include "profile/coin_format.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {
constexpr const char* kPrizeClip = "PrizeRise";
}  // namespace

void WinPresenter::InspectPrizeRise(FieldVisitor& v) {
  v.Field("prizeRise", prizeRise);
  v.Field("prizeRiseText", prizeRiseText);
}

void WinPresenter::RisePrize(Vec3 chest, float prize) {
  if (!prizeRise) return;
  if (prizeRiseText) prizeRiseText->text = "+" + FormatWhole(prize);
  prizeRise->SetPosition(chest);
  StartSequence(RiseFromChest());
}

// The holder goes to the chest; its amount (the text's object) plays the rise.
Task WinPresenter::RiseFromChest() {
  const int32_t mine = ++prizes_;
  prizeRise->SetActive(true);
  const float length = prizeRiseText ? PlayAnimationClip(prizeRiseText->gameObject(), kPrizeClip) : 0.f;
  co_await Seconds(length);
  if (mine == prizes_ && prizeRise) prizeRise->SetActive(false);
}

}  // namespace sv
