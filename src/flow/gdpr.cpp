/*
 * Runs the consent question: a button's release calls its GDPR handler, and a yes or no goes
 * through Answer, which stores the preferences and swaps the question for the matching panel. The
 * scene stays open until the close button or the back key loads the next one. Which panel is
 * active is the only record of progress kept within the scene, and the back key depends on it.
 */
#include "flow/gdpr.h"

#include "flow/gdpr_keys.h"
#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/rendering.h"

namespace sv {

namespace {

constexpr const char* kTitle = "Appodeal Demo";
// The notice body: it follows the title directly.
constexpr const char* kNotice =
    " personalizes your advertising experience using Appodeal. Appodeal and its partners may collect and "
    "process personal data such as device identifiers, location data, and other demographic and interest "
    "data to provide you with a tailored experience. Learn more. By agreeing, you confirm that you are over "
    "the age of 16 and would like a personalized ad experience.";

// Panels are optional: an empty reference is skipped, so an answer is stored even if its panel is
// missing.
void Show(Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Task GDPR::OnFirstActivation() {
  mainString = kNotice;
  // The notice begins with a space, so the title joins it as the first words of one sentence.
  if (mainText) mainText->text = std::string(kTitle) + mainString;
  co_return;
}

// The first key says only that the question was answered, so it is 1 even after a no; the choice
// itself is in the second key.
void GDPR::Answer(int32_t sdkAnswer, Ref<GameObject>& panelToShow) {
  engine().prefs().SetInt(kResultGdpr, 1);
  engine().prefs().SetInt(kResultGdprSdk, sdkAnswer);
  Show(mainPanel, false);
  Show(panelToShow, true);
}

void GDPR::onYesClick() { Answer(1, yesPanel); }

void GDPR::onNoClick() { Answer(0, noPanel); }

void GDPR::onPLClick() { engine().links().Open(SettingsOf(engine()).Get("consent", "privacyPolicyUrl")); }

void GDPR::onCloseClick() { engine().LoadScene("AppodealDemo"); }

void GDPR::OnFrame() {
  if (!engine().input().BackPressedThisFrame()) return;
  // Both answer panels must start inactive in the scene, or the back key would skip the question
  // and load the next scene.
  const bool answered = (yesPanel && yesPanel->activeSelf()) || (noPanel && noPanel->activeSelf());
  if (answered) onCloseClick();
  else engine().Quit();
}

void GDPR::Inspect(FieldVisitor& v) {
  v.Field("mainPanel", mainPanel);
  v.Field("yesPanel", yesPanel);
  v.Field("noPanel", noPanel);
  v.Field("mainText", mainText);
  v.Field("mainString", mainString, kReadOnly);
}

// A release without a linked GDPR does nothing and is not counted in presses.
void GdprButton::OnPointerRelease() {
  if (!gdpr) return;
  ++presses;
  switch (action) {
    case Action::onYesClick: gdpr->onYesClick(); break;
    case Action::onNoClick: gdpr->onNoClick(); break;
    case Action::onPLClick: gdpr->onPLClick(); break;
    case Action::onCloseClick: gdpr->onCloseClick(); break;
  }
}

void GdprButton::Inspect(FieldVisitor& v) {
  v.Field("action", action);
  v.Field("gdpr", gdpr);
  v.Field("presses", presses, kState);
}

}  // namespace sv
