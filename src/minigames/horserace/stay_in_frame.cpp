/*
 * Shifts its object's children sideways by the difference between the squeezed and the true offset
 * from an orthographic main camera. The first activation records the children's resting x, and
 * each later shift is added to those values, so shifts do not pile up from frame to frame.
 */
#include "minigames/horserace/stay_in_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

float StayInFrame::Squeeze(float offset, float linear, float limit) {
  if (limit <= linear) return std::clamp(offset, -limit, limit);  // no soft band: a hard edge
  const float distance = std::fabs(offset);
  if (distance <= linear) return offset;
  const float band = limit - linear;
  // With linear 3 and limit 4, an offset of 4 gives 3 + tanh(1), about 3.76. The slope at `linear`
  // is 1, so the picture enters the band without a jolt.
  return std::copysign(linear + band * std::tanh((distance - linear) / band), offset);
}

Task StayInFrame::OnFirstActivation() {
  for (GameObject* child : gameObject().children()) childX_.push_back(child->transform.localPosition.x);
  co_return;
}

void StayInFrame::OnFrame() {
  const Camera* camera = engine().MainCamera();
  if (!camera || !camera->orthographic) return;
  GameObject& self = gameObject();
  const float limit = std::max(0.0f, camera->orthographicSize * camera->aspect - edgeMargin);
  const float linear = std::max(0.0f, limit - softZone);
  const float offset = self.position().x - camera->gameObject().position().x;
  const float scale = self.lossyScale().x;
  // The difference is in world units; dividing by the object's scale converts it to the children's
  // local units.
  const float shift = scale != 0 ? (Squeeze(offset, linear, limit) - offset) / scale : 0;
  const auto& children = self.children();
  // Children pair with childX_ by index; those beyond the recorded count are not shifted.
  for (size_t i = 0; i < children.size() && i < childX_.size(); ++i)
    children[i]->transform.localPosition.x = childX_[i] + shift;
}

void StayInFrame::Inspect(FieldVisitor& v) {
  v.Field("edgeMargin", edgeMargin, AtLeast(0));
  v.Field("softZone", softZone, AtLeast(0));
}

}  // namespace sv
