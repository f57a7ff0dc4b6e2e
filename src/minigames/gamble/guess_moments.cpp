/*
 * Turns the outcome of a guess into animation starts: each outcome reveals its own objects and
 * plays their clips, and nothing here hides them again.
 */
#include "minigames/gamble/guess_moments.h"

#include "platform/engine.h"

namespace sv {
namespace {

// Shows the animation's object and starts the clip from its beginning.
void ShowAndPlay(const Ref<Animation>& animation, const std::string& clip) {
  Animation* a = animation.get();
  // An unset reference skips just this one effect; the others still play.
  if (!a) return;
  a->gameObject().SetActive(true);
  a->Play(clip);
}

}  // namespace

void GuessMoments::OnWin() { ShowAndPlay(winCaption, popClip); }

void GuessMoments::OnLoss() {
  ShowAndPlay(lossFlash, flashClip);
  ShowAndPlay(lossShake, shakeClip);
  ShowAndPlay(lossBanner, popClip);
}

void GuessMoments::Inspect(FieldVisitor& v) {
  v.Field("winCaption", winCaption);
  v.Field("lossBanner", lossBanner);
  v.Field("lossFlash", lossFlash);
  v.Field("lossShake", lossShake);
  v.Field("popClip", popClip);
  v.Field("flashClip", flashClip);
  v.Field("shakeClip", shakeClip);
}

}  // namespace sv
