#pragma once
// Consent: the consent panel of a game scene. It asks the country-check server whether the player
// must be asked; if so it shows the terms panel until the player accepts, otherwise it records
// consent by itself. The advertising manager waits for the panel to close before any ad network
// starts, and passes the recorded consent on.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace sv {

class GameObject;
class TextMesh;

// The consent flags are process-wide: they outlive the scene of the panel.
struct ConsentFlags {
  bool AgreeBool = false;    // the player has consented
  bool windowClosed = false;  // the panel of this scene has closed
};

class Consent final : public Component {
  SV_COMPONENT(Consent)
 public:
  enum class State { None = 0, WaitingForResponse = 1, ERROR = 2, OK = 3 };
  friend SV_ENUM_NAMES(State, "None", "WaitingForResponse", "ERROR", "OK")

  // Shown in yellow when the player declines.
  static constexpr const char* kRefusalText =
      "In order to play the game you must agree to this privacy policy and give an explicit and "
      "informed consent to the processing of your personal data in accordance with this privacy policy.";

  Ref<TextMesh> ChangeText;
  Ref<GameObject> TermsOfServicePanel;
  Component* userData = nullptr;  // the profile, found by its tag
  std::string URL;
  State state = State::None;
  std::vector<std::string> values;
  std::shared_ptr<WebRequest> www;

  void OnCreate() override;
  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;

  void Agree();
  void DisAgree();
  bool GetValue();
  Task SetEU();
  Task LoadWebSetings();

 private:
  void PanelClose();
  ConsentFlags& flags();
  bool PanelActive() const;
};

// A button of the consent panel: pressed by the pointer ray, it runs the panel's "Agree" or
// "DisAgree" on release.
class ConsentButton final : public Component {
  SV_COMPONENT(ConsentButton)
 public:
  std::string action;  // "Agree" or "DisAgree"; anything else does nothing
  Ref<Consent> consent;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
