#include "ads/ads_types.h"

#include "ads/consent.h"
#include "platform/rendering.h"
#include "slot/slot_links.h"

namespace sv {

void RegisterAdsComponents(ComponentTypes& types) {
  types.Add("Consent", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& consent = o.AddComponent<Consent>();
    LinkComponent(d, "ChangeText", links, consent.ChangeText);
    LinkObject(d, "TermsOfServicePanel", links, consent.TermsOfServicePanel);
  });
  types.Add("ConsentButton", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& button = o.AddComponent<ConsentButton>();
    button.action = d.Enum<std::string>("action", "Agree", {{"Agree", "Agree"}, {"DisAgree", "DisAgree"}});
    LinkComponent(d, "consent", links, button.consent);
  });
}

}  // namespace sv
