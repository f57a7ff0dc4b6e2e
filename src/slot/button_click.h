#pragma once
// ButtonClick: the click of a button. When the pointer is pressed over its object it plays the
// audio source on `SoundSource`.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sv {

class ButtonClick : public Component {
  SV_COMPONENT(ButtonClick)
 public:
  Ref<GameObject> SoundSource;  // an object with an audio source (scene)

  void OnPointerPress() override;
  void Inspect(FieldVisitor& v) override { v.Field("SoundSource", SoundSource); }
};

}  // namespace sv
