#pragma once
// Scales the race's background so that it covers the main camera's view and puts its left edge on
// the view's left edge, once, when it is created.
#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class FitToCamera final : public Component {
  SV_COMPONENT(FitToCamera)
 public:
  Ref<SpriteRenderer> BgSprite;  // the background

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;
  // The uniform scale that makes a bw x bh picture cover a view of half-height o on a W x H screen.
  static float CoverScale(float bw, float bh, float o, float screenW, float screenH);
};

}  // namespace sv
