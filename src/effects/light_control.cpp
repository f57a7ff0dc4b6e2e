/*
 * Keeps three numbers that sliders edit in the GUI pass and that OnFrame writes onto the light of
 * the same object. Both passes look the light up anew, so without one the intensity and colour
 * sliders still move their numbers but nothing is lit by them.
 */
#include "effects/light_control.h"

#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/rendering.h"

namespace sv {

Color LightControl::ColorPick(float c) {
  // The first bound that holds picks the segment, and one channel moves within it: 2.5 gives {0,
  // 1, 0.5} and 4.5 gives {0.5, 0, 1}.
  if (c <= 1) return {1, c, 0, 1};
  if (c <= 2) return {2 - c, 1, 0, 1};
  if (c <= 3) return {0, 1, c - 2, 1};
  if (c <= 4) return {0, 4 - c, 1, 1};
  return {c - 4, 0, 1, 1};
}

void LightControl::OnFrame() {
  auto* light = gameObject().GetComponent<Light>();
  if (!light) return;
  light->color = ColorPick(light_color);
  light->intensity = light_intensity;
  if (light->type == LightType::Spot) light->spotAngle = light_spotangle;
}

void LightControl::OnGui(Gui& gui) {
  light_intensity = gui.HorizontalSlider({50, 25, 100, 30}, light_intensity, 0, 1);
  light_color = gui.HorizontalSlider({50, 75, 100, 30}, light_color, 0, 5);
  const auto* light = gameObject().GetComponent<Light>();
  if (light && light->type == LightType::Spot)
    light_spotangle = gui.HorizontalSlider({50, 125, 100, 30}, light_spotangle, 20, 50);
}

void LightControl::Inspect(FieldVisitor& v) {
  v.Field("light_intensity", light_intensity, Range(0, 1));
  v.Field("light_color", light_color, Range(0, 5));
  v.Field("light_spotangle", light_spotangle, Range(0, 180));
}

}  // namespace sv
