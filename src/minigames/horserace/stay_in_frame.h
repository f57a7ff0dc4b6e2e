#pragma once
// Keeps a runner's picture inside the race camera's view. The runner itself (its position, its
// progress and its place) is untouched: only its children are shifted (in the race one, "Gait",
// holding the body and the legs, whose own animations move them within it).
// Within `softZone` of the safe edge the picture follows the runner exactly; beyond it the
// distance from the view's centre is squeezed smoothly so that a runner far ahead or far behind
// rides along the edge of the frame, in order, until the camera catches up.
#include <vector>

#include "platform/component.h"

namespace sv {

class StayInFrame final : public Component {
  SV_COMPONENT(StayInFrame)
 public:
  float edgeMargin = 0.75f;  // world units between the view's edge and the furthest drawn centre
  float softZone = 0.75f;    // world units inside that limit over which the squeeze eases in

  // The drawn offset from the view's centre of a runner `offset` away: unchanged up to `linear`,
  // then easing towards `limit`, which it approaches but does not pass. Odd and increasing, so order is kept.
  // With `limit` at or below `linear` the offset is clamped to +-limit.
  static float Squeeze(float offset, float linear, float limit);

  Task OnFirstActivation() override;
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  std::vector<float> childX_;  // the children's own local x, kept from the first activation
};

}  // namespace sv
