#pragma once
// DepthSort: on a camera, orders transparent objects by their distance along the view direction
// instead of their distance from the camera's position (flat cards in a row stay in order).
#include "platform/component.h"

namespace sv {

class DepthSort final : public Component {
  SV_COMPONENT(DepthSort)
 public:
  void OnCreate() override;
};

}  // namespace sv
