#pragma once
// The built-in ad configuration, read from the build settings ("ads" section) the first time the
// process asks for it. Process-wide: a settings answer that says "yes" replaces the Google Mobile
// Ads identifiers for the rest of the process.
#include <string>

namespace sv {

class Engine;

struct AdsKey {
  std::string URL;               // the settings server address
  std::string bundle;            // the bundle identifier sent with the request
  std::string androidVungleKey;  // 24 lowercase hexadecimal characters
};

namespace Plugins {
struct AdsMobKeys {
  std::string androidAppID;
  std::string androidBannerKey;
  std::string androidInterstitialKey;
};
}  // namespace Plugins

struct AppodealKey {
  std::string appodealKey;  // 48 lowercase hexadecimal characters
};

struct AdBuildKeys {
  bool loaded = false;
  AdsKey adsKey;
  Plugins::AdsMobKeys mobKeys;
  AppodealKey appodeal;
};

// The process's ad configuration, loaded from the engine's build settings on first use.
AdBuildKeys& AdKeysOf(Engine& engine);

}  // namespace sv
