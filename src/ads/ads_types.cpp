/*
 * Registers the consent panel and its button; Ads is not registered here.
 */
#include "ads/ads_types.h"

#include "ads/consent.h"

namespace sv {

void RegisterAdsComponents(ComponentTypes& types) {
  types.Add<Consent>();
  types.Add<ConsentButton>();
}

}  // namespace sv
