// A card's flight: along a straight line that bulges towards the camera, turning from face down
// to face up about its vertical axis during the last three quarters.
#include <algorithm>
#include <cmath>

#include "cards/card.h"
#include "platform/engine.h"

namespace sv {

void Card::StepFlight() {
  const float t = static_cast<float>(engine().time()) - m_flyTime;
  const float d = m_flyDuration;
  GameObject& o = gameObject();
  if (t >= d) {
    o.SetPosition(m_flyTarget);
    o.SetRotation(Quat{});
    m_flying = false;
    return;
  }
  const float f = t / d;
  Vec3 position = m_flySource + (m_flyTarget - m_flySource) * f;
  position.z += -2 * std::sin(3.14f * f);
  const float g = std::clamp(f - 0.25f, 0.0f, 1.0f) / 0.75f;
  o.SetPosition(position);
  o.SetRotation(Quat::AxisAngle({0, 1, 0}, (1 - g * g) * -180.0f));
}

}  // namespace sv
