#pragma once
// The remote ad settings answer for one bundle: "ad|BANNER|INTERSTITIAL|VIDEO|VIDEO2", then
// "|net|N|NAME..." when networks are to be disabled, then each configured key field as
// "|KEY|VALUE" (keyFromServer, admobAppId, admobBanner, admobInterstitial, in that order).
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sv::server {

struct AdSettings {
  int banner = 1;        // network numbers: 1..3, or 0 to leave the game's choice as it is
  int interstitial = 1;
  int video = 2;
  int video2 = 2;
  std::vector<std::string> disabledNetworks;
  std::vector<std::pair<std::string, std::string>> keys;  // key field and value, in answer order
};

struct AdSettingsTable {
  AdSettings fallback;                       // for a bundle the table does not list
  std::map<std::string, AdSettings> bundles;

  const AdSettings& For(const std::string& bundle) const {
    auto it = bundles.find(bundle);
    return it == bundles.end() ? fallback : it->second;
  }
};

// The "|"-separated answer (no line break at the end).
std::string AdSettingsAnswer(const AdSettings& settings);

}  // namespace sv::server
