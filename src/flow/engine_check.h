#pragma once
// The developer scene "EngineCheck": one of every rendering component, a GUI popup whose button
// plays a sound, a timed sequence, and a 2D and a 3D physics body. It is what the window shows
// when asked for it, and what the screenshot test draws.
#include "platform/component.h"
#include "platform/scene_builder.h"

namespace sv {

// Drives the showcase: turns the spinner, pulses the blinker on a timed sequence, builds the
// demo mesh, and draws the popup.
class EngineCheckShowcase final : public Component {
  SV_COMPONENT(EngineCheckShowcase)
 public:
  Ref<GameObject> spinner;  // turned a little every frame
  Ref<GameObject> blinker;  // shown and hidden every half second by a timed sequence
  Ref<GameObject> meshObject;
  float degreesPerSecond = 45;
  int32_t blinks = 0;
  int32_t soundPresses = 0;

  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

 private:
  Task Blink();
};

void RegisterEngineCheckComponents(ComponentTypes& types);

}  // namespace sv
