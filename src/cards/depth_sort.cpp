/*
 * Switches the camera on the same object to orthographic transparency sorting; without one,
 * nothing happens.
 */
#include "cards/depth_sort.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

void DepthSort::OnCreate() {
  if (auto* camera = gameObject().GetComponent<Camera>()) camera->transparencySort = TransparencySort::Orthographic;
}

}  // namespace sv
