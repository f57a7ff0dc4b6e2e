#pragma once
// ScratchCounter: counts the frames its scene has run.
#include "platform/component.h"

namespace sv {

class ScratchCounter final : public Component {
  SV_COMPONENT(ScratchCounter)
 public:
  int32_t frames = 0;
  void OnFrame() override { ++frames; }
  void Inspect(FieldVisitor& v) override { v.Field("frames", frames, kState); }
};

}  // namespace sv
