/*
 * Fills the slot's store and privacy strings from built-in values, then lets an optional
 * "settings" entry replace them one by one.
 */
#include "slot/slot_settings.h"

#include "slot/ridod_ezora.h"

namespace sv {

namespace {
// StoreLinks in slot_records.h repeats these three defaults, so a change here belongs there too.
constexpr const char* kApplicationId = "com.starvault.slots";
constexpr const char* kWebStorePage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kPrivacyPolicyUrl = "https://starvault.games/privacy";
}  // namespace

void ReadSlotSettings(RidodEzora& slot, const DataReader& data) {
  slot.applicationId = kApplicationId;
  slot.webStorePage = kWebStorePage;
  slot.privacyPolicyUrl = kPrivacyPolicyUrl;
  if (!data.Has("settings")) return;
  const DataReader settings = data.Child("settings");
  slot.applicationId = settings.String("applicationId", kApplicationId);
  slot.webStorePage = settings.String("webStorePage", kWebStorePage);
  slot.privacyPolicyUrl = settings.String("privacyPolicyUrl", kPrivacyPolicyUrl);
  settings.ReportUnknownKeys();
}

}  // namespace sv
