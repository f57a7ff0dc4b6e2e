/*
 * Checks how settings are read from JSON: lookup by section and key, fallbacks, error messages and
 * the server placeholder inside values. Problems in the file are reported through the error text,
 * while the returned settings stay usable.
 */
#include "platform/build_settings.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sv {
namespace {

TEST(BuildSettingsTest, ExpandsTheServerPlaceholderFromTheFileOrTheGivenAddress) {
  const auto json = nlohmann::json::parse(R"({"server": {"address": "http://10.0.0.1:9000"},
    "ads": {"settingsUrl": "{server}/verer/a.php", "bundle": "com.x"}})");
  std::string error;
  BuildSettings settings = BuildSettings::FromJson(json, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(settings.Get("ads", "settingsUrl"), "http://10.0.0.1:9000/verer/a.php");
  EXPECT_EQ(settings.Get("ads", "bundle"), "com.x");
  // The environment is main's to read and hand down; the settings never look at it.
  setenv("STARVAULT_SERVER", "http://127.0.0.1:5151", 1);
  EXPECT_EQ(settings.Get("ads", "settingsUrl"), "http://10.0.0.1:9000/verer/a.php");
  unsetenv("STARVAULT_SERVER");
  // The new address shows up in an entry that was loaded and read before, so the placeholder has
  // to outlive both loading and earlier lookups.
  settings.SetServerAddress("http://127.0.0.1:4242");
  EXPECT_EQ(settings.Get("ads", "settingsUrl"), "http://127.0.0.1:4242/verer/a.php");
}

// Each text is valid JSON of the wrong shape or with nothing in it. A value that is not text is
// dropped, not converted, so the lookup gives the fallback just as for a missing key.
TEST(BuildSettingsTest, MissingKeysGiveTheFallbackAndBadEntriesAreNamed) {
  const struct {
    const char* json;
    const char* errorPart;  // "" when the file is fine
  } cases[] = {
      {R"({})", ""},
      {R"({"ads": {"bundle": 5}})", "ads.bundle is not a text"},
      {R"({"ads": []})", "ads is not an object"},
      {R"([1, 2])", "settings must be an object"},
  };
  for (const auto& c : cases) {
    std::string error;
    BuildSettings settings = BuildSettings::FromJson(nlohmann::json::parse(c.json), &error);
    EXPECT_EQ(settings.Get("ads", "bundle", "fallback"), "fallback") << c.json;
    if (*c.errorPart)
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
    else
      EXPECT_EQ(error, "") << c.json;
  }
}

TEST(BuildSettingsTest, TheShippedFileHasEveryAddressAndIdentifier) {
  std::string error;
  // The directory macro must be a string literal, as it is joined to the file name at compile
  // time.
  BuildSettings settings = BuildSettings::Load(STARVAULT_DATA_DIR "/settings.json", &error);
  EXPECT_EQ(error, "");
  // Only the presence of each key is checked, not its value.
  for (const char* key : {"settingsUrl", "bundle", "androidVungleKey", "appodealKey", "androidAppID",
                          "androidBannerKey", "androidInterstitialKey"})
    EXPECT_TRUE(settings.Has("ads", key)) << key;
  EXPECT_TRUE(settings.Has("consent", "countryCheckUrl"));
}

}  // namespace
}  // namespace sv
