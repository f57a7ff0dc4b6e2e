#pragma once
// A button that is a scene object: a picture (the object's sprite renderer) and a collider that the
// pointer ray presses. It shows its pressed picture while held and its own picture again when
// released, and then runs the operation of the button type deriving from it.
#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class PictureButton : public Component {
 public:
  Sprite buttonUp;    // taken from the object's picture at creation
  Sprite buttonDown;  // shown while held; none keeps the picture

  void OnCreate() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;

 protected:
  // What the release runs, after the picture is back.
  virtual void Released() = 0;
  // Declares "buttonDown" (scene data) and "buttonUp" (state) among the deriving type's fields.
  void InspectPictures(FieldVisitor& v);

 private:
  void ShowPicture(const Sprite& sprite);
};

}  // namespace sv
