#pragma once
// GDPR: the consent scene shown on the first start. Its notice asks whether ads may be
// personalised; either answer is stored as answered (the ad networks only ever see the consent
// panel's flag). Its buttons ("onYesClick", "onNoClick", "onPLClick", "onCloseClick") are scene
// objects pressed by the pointer ray.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sv {

class GameObject;
class TextMesh;

class GDPR final : public Component {
  SV_COMPONENT(GDPR)
 public:
  Ref<GameObject> mainPanel, yesPanel, noPanel;
  Ref<TextMesh> mainText;

  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;
  // The back key: on the answer panels it continues as their close button does; on the question
  // itself (the first screen of the game) it leaves the app, unanswered.
  void OnFrame() override;

  void onYesClick();
  void onNoClick();
  void onPLClick();
  void onCloseClick();

  const std::string& notice() const { return mainString; }

 private:
  void Answer(int32_t sdkAnswer, Ref<GameObject>& panelToShow);
  std::string mainString;
};

// A button of the consent scene: on release it runs the GDPR operation it names.
class GdprButton final : public Component {
  SV_COMPONENT(GdprButton)
 public:
  enum class Action { onYesClick, onNoClick, onPLClick, onCloseClick };
  friend SV_ENUM_NAMES(Action, "onYesClick", "onNoClick", "onPLClick", "onCloseClick")
  Action action = Action::onCloseClick;
  Ref<GDPR> gdpr;
  int32_t presses = 0;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
