/*
 * Builds the web addresses and leaderboard codes in layers, where each later layer overwrites the
 * one before. The server base is settled first and joined to the paths, and after that whole
 * addresses can be replaced one by one. The environment comes in as a function, so a caller can
 * supply values without touching the process environment.
 */
#include "platform/online_settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sv {
namespace {

struct Addresses {
  std::string server = "http://127.0.0.1:8080";
  std::string adPath = "/verer/quellmark-ads.php";
  std::string countryPath = "/verer/country-code.php";
  std::string leaderboardPath = "/leaderboard/v1";
};

// The paths start with a slash of their own, so one left on the base would be doubled.
std::string TrimBase(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string FirstLine(std::string text) {
  text = text.substr(0, text.find_first_of("\r\n"));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void ReadFile(const std::filesystem::path& file, Addresses& a, OnlineSettings& s, std::string* problem) {
  std::ifstream in(file);
  if (!in) {
    if (problem) *problem = file.string() + ": cannot be read; built-in addresses used";
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad input gives a discarded value instead of a throw.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (problem) *problem = file.string() + ": not a JSON object; built-in addresses used";
    return;
  }
  // A missing key keeps the default silently; a value of the wrong type keeps it too but is
  // reported. There is room for one message, so a later one replaces an earlier one.
  const auto read = [&](const char* key, std::string& out) {
    if (json.contains(key) && json[key].is_string()) {
      out = json[key].get<std::string>();
    } else if (json.contains(key) && problem) {
      *problem = file.string() + ": " + key + " must be a string";
    }
  };
  read("serverUrl", a.server);
  read("adSettingsPath", a.adPath);
  read("countryCheckPath", a.countryPath);
  read("leaderboardPath", a.leaderboardPath);
  read("leaderboardPublicCode", s.leaderboardPublicCode);
}

// An empty value counts as unset, so a blank variable or option cannot wipe out an address.
void Replace(std::string& field, const std::optional<std::string>& value) {
  if (value && !value->empty()) field = *value;
}

}  // namespace

std::optional<std::string> ReadProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // Tells an unset variable (nullopt) from one that is set but empty.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

OnlineSettings LoadOnlineSettings(const std::filesystem::path& gameDataDir, const std::filesystem::path& userDir,
                                  const OnlineOverrides& overrides, const EnvironmentReader& environment,
                                  std::string* problem) {
  Addresses a;
  OnlineSettings s;
  ReadFile(gameDataDir / "online.json", a, s, problem);

  Replace(a.server, environment("STARVAULT_SERVER_URL"));
  Replace(a.server, overrides.serverUrl);
  // The base must be final here. An address variable read below is applied after this join, so it
  // wins even over a base given on the command line.
  const std::string base = TrimBase(a.server);
  s.adSettingsUrl = base + a.adPath;
  s.countryCheckUrl = base + a.countryPath;
  s.leaderboardUrl = base + a.leaderboardPath;
  Replace(s.adSettingsUrl, environment("STARVAULT_AD_SETTINGS_URL"));
  Replace(s.countryCheckUrl, environment("STARVAULT_COUNTRY_CHECK_URL"));
  Replace(s.leaderboardUrl, environment("STARVAULT_LEADERBOARD_URL"));
  Replace(s.adSettingsUrl, overrides.adSettingsUrl);
  Replace(s.countryCheckUrl, overrides.countryCheckUrl);
  Replace(s.leaderboardUrl, overrides.leaderboardUrl);
  s.leaderboardUrl = TrimBase(s.leaderboardUrl);

  // The file is opened only when the variable is unset or empty.
  if (auto code = environment("STARVAULT_LEADERBOARD_PRIVATE_CODE"); code && !code->empty()) {
    s.leaderboardPrivateCode = FirstLine(*code);
  } else if (std::ifstream file(userDir / "leaderboard-private-code"); file) {
    std::stringstream text;
    text << file.rdbuf();
    s.leaderboardPrivateCode = FirstLine(text.str());
  }
  return s;
}

}  // namespace sv
