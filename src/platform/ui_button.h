#pragma once
// A button that is a scene object: its picture (the object's sprite renderer) and a 3D collider
// that the pointer ray presses. While interactable, a release over it runs its click listeners;
// while not, it is drawn greyed and ignores the pointer. An audio source on the object plays as
// the click sound.
//   {"type": "UiButton", "interactable": true, "pressedSprite": SPRITE}
#include <functional>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class UiButton final : public Component {
  SV_COMPONENT(UiButton)
 public:
  bool interactable = true;
  Sprite pressedSprite;                            // shown while held; none keeps the picture
  Color disabledTint{0.42f, 0.42f, 0.48f, 0.85f};  // the picture's tint while not interactable
  int32_t clicks = 0;                              // clicks that ran the listeners

  // Runs `listener` on every click, in the order they were added.
  void AddClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  // A click as if pressed and released over the button: nothing happens while not interactable.
  void Click();

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;

 private:
  void ShowPicture(const Sprite& sprite);
  std::vector<std::function<void()>> listeners_;
  Sprite normalSprite_;
  Color normalColor_;
  bool held_ = false;
};

}  // namespace sv
