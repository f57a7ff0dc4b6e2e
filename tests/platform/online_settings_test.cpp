/*
 * Loads the online settings from two temporary folders and a map that stands for the environment,
 * then compares the resulting addresses and codes. The fixture writes a valid online.json before
 * each test, and a test adds environment values, command line overrides or a code file before
 * loading again. Sources are added from weakest to strongest, so a reload shows the newer one
 * winning.
 */
#include "platform/online_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace sv {
namespace {

namespace fs = std::filesystem;

struct OnlineSettingsFixture : ::testing::Test {
  // The process id keeps test programs running at the same time out of each other's folders.
  fs::path game = fs::temp_directory_path() / ("sv-online-game-" + std::to_string(getpid()));
  fs::path user = fs::temp_directory_path() / ("sv-online-user-" + std::to_string(getpid()));
  std::map<std::string, std::string> env;

  void SetUp() override {
    fs::create_directories(game);
    fs::create_directories(user);
    std::ofstream(game / "online.json") << R"({"serverUrl": "http://file.test:1/", "leaderboardPublicCode": "abc"})";
  }
  void TearDown() override {
    fs::remove_all(game);
    fs::remove_all(user);
  }
  OnlineSettings Load(const OnlineOverrides& overrides = {}) {
    return LoadOnlineSettings(game, user, overrides, [this](const std::string& name) -> std::optional<std::string> {
      // The map is searched at load time, so a test can change env between two calls of Load.
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
  }
};

TEST_F(OnlineSettingsFixture, FileThenEnvironmentThenCommandLine) {
  OnlineSettings s = Load();
  EXPECT_EQ(s.adSettingsUrl, "http://file.test:1/verer/quellmark-ads.php");
  EXPECT_EQ(s.countryCheckUrl, "http://file.test:1/verer/country-code.php");
  EXPECT_EQ(s.leaderboardUrl, "http://file.test:1/leaderboard/v1");
  EXPECT_EQ(s.leaderboardPublicCode, "abc");

  env["STARVAULT_SERVER_URL"] = "http://env.test:2";
  env["STARVAULT_COUNTRY_CHECK_URL"] = "http://country.test/cc";
  s = Load();
  EXPECT_EQ(s.adSettingsUrl, "http://env.test:2/verer/quellmark-ads.php");
  EXPECT_EQ(s.countryCheckUrl, "http://country.test/cc");

  OnlineOverrides flags;
  flags.serverUrl = "http://flag.test:3";
  // The trailing slash is there to be trimmed, as the expected address ends in v1.
  flags.leaderboardUrl = "http://lb.test/v1/";
  s = Load(flags);
  EXPECT_EQ(s.adSettingsUrl, "http://flag.test:3/verer/quellmark-ads.php");
  EXPECT_EQ(s.countryCheckUrl, "http://country.test/cc") << "a single address from the environment beats a base";
  EXPECT_EQ(s.leaderboardUrl, "http://lb.test/v1");
}

TEST_F(OnlineSettingsFixture, PrivateCodeFromEnvironmentElseFileElseEmpty) {
  EXPECT_EQ(Load().leaderboardPrivateCode, "");
  std::ofstream(user / "leaderboard-private-code") << "from-file-code\n";
  EXPECT_EQ(Load().leaderboardPrivateCode, "from-file-code");
  env["STARVAULT_LEADERBOARD_PRIVATE_CODE"] = "from-env-code";
  EXPECT_EQ(Load().leaderboardPrivateCode, "from-env-code");
}

TEST_F(OnlineSettingsFixture, BadFileKeepsBuiltInAddressesAndSaysSo) {
  // Opening the file again truncates what SetUp wrote, and the temporary stream closes at the end
  // of the statement, so the loader sees the broken text in full.
  std::ofstream(game / "online.json") << "{broken";
  std::string problem;
  OnlineSettings s = LoadOnlineSettings(game, user, {}, [](const std::string&) { return std::nullopt; }, &problem);
  EXPECT_EQ(s.leaderboardUrl, "http://127.0.0.1:8080/leaderboard/v1");
  EXPECT_NE(problem.find("online.json"), std::string::npos) << problem;
}

}  // namespace
}  // namespace sv
