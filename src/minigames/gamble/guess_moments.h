#pragma once
// What the table shows after a guess, beyond the stake and the messages the rules set: a right
// guess pops the win caption in as the card lands; a wrong one flashes the view red, shakes the
// camera and pops in the dealer's message. The timing lives in the clips (scene data), which hold
// their first keys until the dealt card has landed; this only starts them at the guess.
#include <string>

#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class GuessMoments final : public Component {
  SV_COMPONENT(GuessMoments)
 public:
  Ref<Animation> winCaption;  // on "MessagePlayerWins"
  Ref<Animation> lossBanner;  // on "MessageDealerWins", shown by the loss
  Ref<Animation> lossFlash;   // a red veil over the view, shown by the loss
  Ref<Animation> lossShake;   // on the camera
  std::string popClip = "Pop";
  std::string flashClip = "Flash";
  std::string shakeClip = "Shake";

  void OnWin();
  void OnLoss();
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
