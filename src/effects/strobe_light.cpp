/*
 * Runs one endless sequence that looks the light up again at each switch, so a missing light does
 * not stop it.
 */
#include "effects/strobe_light.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

Task StrobeLight::OnFirstActivation() {
  for (bool on = false;; on = !on) {
    if (auto* light = gameObject().GetComponent<Light>()) light->enabled = on;
    co_await Seconds(time);
  }
}

void StrobeLight::Inspect(FieldVisitor& v) { v.Field("time", time, AtLeast(0.01f)); }

}  // namespace sv
