/*
 * Builds the settings answer by appending to one string, so the order of the statements is the
 * order of the fields.
 */
#include "server/ad_settings.h"

namespace sv::server {

std::string AdSettingsAnswer(const AdSettings& s) {
  std::string out = "ad|" + std::to_string(s.banner) + '|' + std::to_string(s.interstitial) + '|' +
                    std::to_string(s.video) + '|' + std::to_string(s.video2);
  if (!s.disabledNetworks.empty()) {
    // The count tells where the names end and the key fields begin: two networks give
    // "|net|2|A|B".
    out += "|net|" + std::to_string(s.disabledNetworks.size());
    for (const auto& name : s.disabledNetworks) out += '|' + name;
  }
  for (const auto& [key, value] : s.keys) out += '|' + key + '|' + value;
  return out;
}

}  // namespace sv::server
