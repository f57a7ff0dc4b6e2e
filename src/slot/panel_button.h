#pragma once
// A button on one of the slot's scene panels: an object with a picture and a collider that the
// pointer ray presses. It shows its pressed picture while held and, when released, runs the slot
// machine's panel operation it names ("BonusSpinWin", "rateuson", "rateusoff", "PrivacyPolicy",
// "YesQuit", "NoQuit", "CloseInternetPanel").
//   {"type": "SlotPanelButton", "action": "YesQuit", "buttonDown": SPRITE, "slot": "SlotCamera"}
#include <string>

#include "platform/picture_button.h"
#include "platform/scene_builder.h"

namespace sv {

class RidodEzora;

class SlotPanelButton final : public PictureButton {
  SV_COMPONENT(SlotPanelButton)
 public:
  std::string action;
  Ref<RidodEzora> slot;  // the machine whose operation runs
  int32_t presses = 0;   // releases that ran the operation

  void Inspect(FieldVisitor& v) override;

 private:
  void Released() override;
};

void RegisterPanelButton(ComponentTypes& types);

}  // namespace sv
