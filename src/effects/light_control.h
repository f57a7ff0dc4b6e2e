#pragma once
// LightControl: three sliders in the GUI pass that tune the light on its object: intensity, a
// position on a colour ramp (0 to 5: red, yellow, green, cyan, blue, magenta) and, for a spot
// light only, the cone angle.
#include "platform/component.h"
#include "platform/geometry.h"

namespace sv {

class LightControl final : public Component {
  SV_COMPONENT(LightControl)
 public:
  float light_intensity = 0.5f;
  float light_color = 0.5f;
  float light_spotangle = 30;

  // The colour at position `c` of the ramp, alpha 1.
  static Color ColorPick(float c);

  void OnFrame() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
