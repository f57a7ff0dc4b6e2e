/*
 * Settles whether the player must be asked for consent and publishes the outcome in process-wide
 * flags. First activation reads the stored choice; without consent there, it requests the country
 * check and either shows the panel or agrees at once. Agree sets AgreeBool before PanelClose sets
 * windowClosed, so code that waits for the window also sees the consent.
 */
#include "ads/consent.h"

#include "ads/ad_pref_keys.h"
#include "ads/settings_response.h"
#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rendering.h"
#include "platform/safe_text.h"

namespace sv {

namespace {
const Color kRefusalColour{1.0f, 0.92f, 0.016f, 1.0f};  // yellow
// The answer is logged as one line of at most this many characters, whatever the server sent.
constexpr size_t kLoggedAnswerCharacters = 256;
}  // namespace

ConsentFlags& Consent::flags() { return engine().process().Get<ConsentFlags>(); }

bool Consent::PanelActive() const { return TermsOfServicePanel && TermsOfServicePanel->activeSelf(); }

void Consent::OnCreate() {
  // The flag outlives scenes, so a value left by an earlier panel would let the ad manager go
  // ahead before this panel has decided.
  flags().windowClosed = false;
  if (URL.empty()) URL = SettingsOf(engine()).Get("consent", "countryCheckUrl");
}

Task Consent::OnFirstActivation() {
  if (GameObject* player = engine().FindWithTag("Player")) userData = player->GetComponentByType("UserData");
  // Must precede SetEU, which skips the country check when consent is already stored.
  flags().AgreeBool = engine().prefs().GetInt(kAgreeBool, 0) == 1;
  co_await SetEU();
}

Task Consent::SetEU() { co_await LoadWebSetings(); }

Task Consent::LoadWebSetings() {
  if (!flags().AgreeBool) {
    www = engine().web().Get(URL);
    // A named awaiter: g++ 12 mishandles a braced temporary holding a shared pointer here.
    WebAwaiter answer{www};
    WebResult result = co_await answer;
    www.reset();
    engine().log().Info("Country check: " +
                        SafeToShow(result.error.empty() ? result.text : result.error, kLoggedAnswerCharacters));
    // Stays empty after a failed request, and CountryNeedsConsent is given that empty result to
    // judge.
    std::optional<std::vector<std::string>> fields;
    if (!result.error.empty())
      state = State::ERROR;
    else
      fields = SplitFields(result.text);
    if (fields) values = *fields;
    if (CountryNeedsConsent(fields)) {
      if (TermsOfServicePanel) TermsOfServicePanel->SetActive(true);
    } else {
      Agree();
    }
  }
  // Closes the window when no panel is showing: consent was stored, Agree has just run, or the
  // scene has no panel. In the last case AgreeBool can still be false.
  if (!PanelActive()) PanelClose();
}

void Consent::Agree() {
  flags().AgreeBool = true;
  engine().prefs().SetInt(kAgreeBool, 1);
  // Read back from the store, so the log shows what it now holds.
  const bool stored = engine().prefs().GetInt(kAgreeBool, 0) == 1;
  engine().log().Info(std::string("AgreeBool=") + (stored ? "True" : "False"));
  PanelClose();
}

// Declining only changes the text. The panel stays open and windowClosed stays false, so the ad
// manager keeps waiting and the player can still agree.
void Consent::DisAgree() {
  if (!ChangeText) return;
  ChangeText->text = kRefusalText;
  ChangeText->color = kRefusalColour;
}

bool Consent::GetValue() { return flags().AgreeBool; }

void Consent::PanelClose() {
  flags().windowClosed = true;
  if (TermsOfServicePanel) TermsOfServicePanel->SetActive(false);
}

void Consent::Inspect(FieldVisitor& v) {
  v.Field("ChangeText", ChangeText);
  v.Field("TermsOfServicePanel", TermsOfServicePanel);
  v.Field("URL", URL);  // the build settings' address unless the scene gives one
  v.Field("state", state, kState);
  v.Field("values", values, kState);
  // The process-wide flags: printed and set through any panel, never read from scene data.
  v.Field("AgreeBool", flags().AgreeBool, kState);
  v.Field("windowClosed", flags().windowClosed, kState);
}

void ConsentButton::OnPointerRelease() {
  if (!consent) return;
  if (action == "Agree")
    consent->Agree();
  else if (action == "DisAgree")
    consent->DisAgree();
}

void ConsentButton::Inspect(FieldVisitor& v) {
  v.Field("action", action);
  v.Field("consent", consent);
}

}  // namespace sv
