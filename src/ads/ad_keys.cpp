/*
 * Fills the process-wide ad configuration from the build settings on the first call and hands out
 * the same mutable object afterwards.
 */
#include "ads/ad_keys.h"

#include "platform/build_settings.h"
#include "platform/engine.h"

namespace sv {

AdBuildKeys& AdKeysOf(Engine& engine) {
  AdBuildKeys& keys = engine.process().Get<AdBuildKeys>();
  // Once loaded, the settings are not read again, so identifiers that Ads::KeyFromServer writes
  // into mobKeys survive later calls.
  if (keys.loaded) return keys;
  const BuildSettings& settings = SettingsOf(engine);
  keys.adsKey = {settings.Get("ads", "settingsUrl"), settings.Get("ads", "bundle"),
                 settings.Get("ads", "androidVungleKey")};
  keys.mobKeys = {settings.Get("ads", "androidAppID"), settings.Get("ads", "androidBannerKey"),
                  settings.Get("ads", "androidInterstitialKey")};
  keys.appodeal = {settings.Get("ads", "appodealKey")};
  keys.loaded = true;
  return keys;
}

}  // namespace sv
