#pragma once
// The dice scene's "Back" button: an object with a picture and a collider; released over it, it
// runs AppDemo.Back. It shows its pressed picture while held.
#include "platform/picture_button.h"

namespace sv {

class AppDemo;

class DiceBackButton final : public PictureButton {
  SV_COMPONENT(DiceBackButton)
 public:
  Ref<AppDemo> scene;  // the script whose Back runs

  void Inspect(FieldVisitor& v) override;

 private:
  void Released() override;
};

}  // namespace sv
