// What main reads from the environment reaches the game only through the options it hands down.
#include "app/program_environment.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "platform/build_settings.h"
#include "platform/leaderboard_private_code.h"
#include "support/temp_dir.h"

namespace sv {
namespace {

TEST(ProgramEnvironmentTest, TheEnvironmentFillsWhatTheCommandLineLeftOpen) {
  struct Case {
    const char* name;
    std::string commandLineServer, environmentServer, expectedServer;
  };
  // An empty server string stands for "not given", and the environment's server is used only then.
  // The private code is set in all three cases.
  const Case cases[] = {
      {"neither", "", "", ""},
      {"environment only", "", "http://10.0.0.2:1", "http://10.0.0.2:1"},
      {"command line wins", "http://10.0.0.3:2", "http://10.0.0.2:1", "http://10.0.0.3:2"},
  };
  for (const Case& c : cases) {
    AppOptions options;
    options.services.server = c.commandLineServer;
    ApplyEnvironment({.server = c.environmentServer, .leaderboardPrivateCode = "code"}, options);
    EXPECT_EQ(options.services.server, c.expectedServer) << c.name;
    EXPECT_EQ(options.leaderboardPrivateCode, "code") << c.name;
  }
}

TEST(ProgramEnvironmentTest, TheGameUsesTheHandedDownServerAndPrivateCodeOverItsFiles) {
  test::TempDir userDir;
  // Both cases share this folder, so in the second one the handed-down code has to win over a file
  // that is present.
  std::ofstream(userDir.path() / "leaderboard-private-code") << "from-the-file\n";
  struct Case {
    const char* name;
    ProgramEnvironment environment;
    std::string leaderboardUrl, privateCode;
  };
  // The expected URL is the server followed by /leaderboard/v1. Only the first line of a private
  // code counts and its trailing space is dropped, so "from-main \nsecond line" becomes
  // "from-main"; the file's closing newline goes the same way.
  const Case cases[] = {
      {"nothing handed down", {}, "http://127.0.0.1:8787/leaderboard/v1", "from-the-file"},
      {"both handed down", {.server = "http://10.0.0.9:7", .leaderboardPrivateCode = "from-main \nsecond line"},
       "http://10.0.0.9:7/leaderboard/v1", "from-main"},
  };
  for (const Case& c : cases) {
    AppOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.echoLog = false;
    options.seed = 1;
    options.userDir = userDir.path();
    ApplyEnvironment(c.environment, options);
    GameApp app(options);
    // Both values are in place once the constructor returns; the app is not started here.
    EXPECT_EQ(SettingsOf(app.engine()).Get("leaderboard", "url"), c.leaderboardUrl) << c.name;
    EXPECT_EQ(app.engine().process().Get<LeaderboardPrivateCode>().value, c.privateCode) << c.name;
  }
}

}  // namespace
}  // namespace sv
