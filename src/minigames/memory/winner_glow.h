#pragma once
// Lights a glow on a memory card once it belongs to the winning three: the card's `glow` object,
// hidden until then, is shown and stays shown, and the first animation under it plays `clip`.
#include <string>

#include "platform/component.h"

namespace sv {

class WinnerGlow final : public Component {
  SV_COMPONENT(WinnerGlow)
 public:
  Ref<GameObject> glow;      // a child of the card, hidden in the template
  std::string clip = "Pulse";  // played (if present) on the first animation in the glow's tree

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
