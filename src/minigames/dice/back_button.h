#pragma once
// The dice scene's "Back" button: an object with a picture and a collider; released over it, it
// runs AppDemo.Back. It shows its pressed picture while held.
#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class AppDemo;

class DiceBackButton final : public Component {
  SV_COMPONENT(DiceBackButton)
 public:
  Ref<AppDemo> scene;  // the script whose Back runs
  Sprite buttonUp;     // taken from the object's picture at creation
  Sprite buttonDown;

  void OnCreate() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;

 private:
  void ShowPicture(const Sprite& sprite);
};

}  // namespace sv
