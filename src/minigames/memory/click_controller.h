#pragma once
// The memory table's input, on "Main Camera": in the frame the pointer goes down it casts a ray
// from the main camera through the pointer, at most 100 units, and turns the card it hits.
#include "platform/component.h"

namespace sv {

class ClickController final : public Component {
  SV_COMPONENT(ClickController)
 public:
  static constexpr float kReach = 100;

  void OnFrame() override;
};

}  // namespace sv
