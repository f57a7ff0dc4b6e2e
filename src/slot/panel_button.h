#pragma once
// A button on one of the slot's scene panels: an object with a picture and a collider that the
// pointer ray presses. It shows its pressed picture while held and, when released, runs the slot
// machine's panel operation it names ("BonusSpinWin", "rateuson", "rateusoff", "PrivacyPolicy",
// "YesQuit", "NoQuit", "CloseInternetPanel").
//   {"type": "SlotPanelButton", "action": "YesQuit", "buttonDown": SPRITE, "slot": "SlotCamera"}
#include <string>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/scene_builder.h"

namespace sv {

class RidodEzora;

class SlotPanelButton final : public Component {
  SV_COMPONENT(SlotPanelButton)
 public:
  std::string action;
  Ref<RidodEzora> slot;  // the machine whose operation runs
  Sprite buttonUp;       // taken from the object's picture at creation
  Sprite buttonDown;
  int32_t presses = 0;   // releases that ran the operation

  void OnCreate() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;

 private:
  void ShowPicture(const Sprite& sprite);
};

void RegisterPanelButton(ComponentTypes& types);

}  // namespace sv
