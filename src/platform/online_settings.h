#pragma once
// Where the game's web services are: the remote ad settings, the country check and the
// leaderboard, and the leaderboard's codes. Built-in values come from data/online.json
//   {"serverUrl": "http://127.0.0.1:8080", "adSettingsPath": "/verer/quellmark-ads.php",
//    "countryCheckPath": "/verer/country-code.php", "leaderboardPath": "/leaderboard/v1",
//    "leaderboardPublicCode": "24 hex"}
// and each address can be replaced, in rising order of precedence, by the environment
// (STARVAULT_SERVER_URL sets the base of all three; STARVAULT_AD_SETTINGS_URL,
// STARVAULT_COUNTRY_CHECK_URL, STARVAULT_LEADERBOARD_URL one each) and by the command line.
// The private code is never built in: it comes from STARVAULT_LEADERBOARD_PRIVATE_CODE, else
// from the file "leaderboard-private-code" in the player's data folder, else it stays empty.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sv {

struct OnlineSettings {
  std::string adSettingsUrl;    // the ad manager adds "?bundle=" and the bundle identifier
  std::string countryCheckUrl;
  std::string leaderboardUrl;   // the leaderboard API's base: BASE/BOARD/top, ...
  std::string leaderboardPublicCode;
  std::string leaderboardPrivateCode;  // a secret: never logged, printed or inspected
};

// Replacements from the command line; an empty field changes nothing.
struct OnlineOverrides {
  std::string serverUrl;  // base of all three addresses
  std::string adSettingsUrl;
  std::string countryCheckUrl;
  std::string leaderboardUrl;
};

using EnvironmentReader = std::function<std::optional<std::string>(const std::string&)>;
std::optional<std::string> ReadProcessEnvironment(const std::string& name);

// Reads `gameDataDir`/online.json (a missing or bad file keeps the compiled-in defaults and
// reports through `problem`), then applies the environment and `overrides`.
OnlineSettings LoadOnlineSettings(const std::filesystem::path& gameDataDir, const std::filesystem::path& userDir,
                                  const OnlineOverrides& overrides, const EnvironmentReader& environment,
                                  std::string* problem = nullptr);

}  // namespace sv
