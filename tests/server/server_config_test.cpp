/*
 * Checks that a server configuration is parsed from JSON into settings, or refused with a message
 * that names the key at fault. Most tests pass their text through Parse, which supplies a made-up
 * environment and a base directory, so the real environment plays no part. The last one loads the
 * configuration file that ships with the server.
 */
#include "server/server_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace sv::server {
namespace {

const std::string kCode(32, 'k');

// The lookup owns a copy of the map, so it stays valid after the argument is gone. A name not in
// the map gives nullopt, as an unset variable would.
EnvironmentLookup Env(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

ServerConfig Parse(const std::string& text, const EnvironmentLookup& env = Env({}),
                   const std::filesystem::path& dir = std::filesystem::temp_directory_path()) {
  return ParseServerConfig(text, "config.json", dir, env);
}

TEST(ServerConfig, AdSettingsAnswersPerBundleAndDefault) {
  const ServerConfig c = Parse(R"({"adSettings": {
      "default": {"banner": 1, "interstitial": 1, "video": 2, "video2": 2},
      "bundles": {"com.a": {"banner": 2, "interstitial": 2, "video": 3, "video2": 1,
                            "disabledNetworks": ["A", "B"], "admobBanner": "u/1", "keyFromServer": "yes"},
                  "com.b": {"banner": 0}}}})");
  // The four numbers come in the order banner, interstitial, video, video2. After "net" comes the
  // count of disabled networks and then their names, so "net|2|A|B" reads as two.
  EXPECT_EQ(AdSettingsAnswer(c.adSettings.For("com.a")), "ad|2|2|3|1|net|2|A|B|keyFromServer|yes|admobBanner|u/1");
  // "com.b" sets only its banner, so the other three numbers come from the default block.
  EXPECT_EQ(AdSettingsAnswer(c.adSettings.For("com.b")), "ad|0|1|2|2");
  EXPECT_EQ(AdSettingsAnswer(c.adSettings.For("unknown")), "ad|1|1|2|2");
  // With no adSettings at all, the built-in values give the same answer.
  EXPECT_EQ(AdSettingsAnswer(Parse("{}").adSettings.For("x")), "ad|1|1|2|2");
}

// Each bad file is refused with a message naming the key at fault.
TEST(ServerConfig, BadFilesNameTheKey) {
  struct Row {
    std::string text;
    std::string key;
  };
  // Several rows sit just outside a limit: banner 4, threads 0, and a maxScore of 2147483648, one
  // more than a signed 32-bit number holds. The "a|b" row matters because the bar separates the
  // fields of the answer.
  const Row rows[] = {
      {"not json", "(file)"},
      {"[1]", "(file)"},
      {R"({"adSettings": {"default": {"banner": 4}}})", "adSettings.default.banner"},
      {R"({"adSettings": {"default": {"video": "2"}}})", "adSettings.default.video"},
      {R"({"adSettings": {"bundles": {"com.a": {"disabledNetworks": ["a|b"]}}}})", "disabledNetworks"},
      {R"({"adSettings": {"bundles": {"com.a": {"admobAppId": "x\ny"}}}})", "admobAppId"},
      {R"({"adSettings": {"bundles": {"bad/bundle": {}}}})", "adSettings.bundles"},
      {R"({"country": {"loopback": "de"}})", "country.loopback"},
      {R"({"country": {"consent": ["DEU"]}})", "country.consent"},
      {R"({"country": {"ranges": [{"block": "10.0.0.0/40", "country": "DE"}]}})", "country.ranges.block"},
      {R"({"country": {"ranges": [{"country": "DE"}]}})", "country.ranges"},
      {R"({"boards": [{"publicCode": "short"}]})", "boards.publicCode"},
      {R"({"boards": [{}]})", "boards"},
      {R"({"boards": [{"publicCode": "00112233445566778899aabb", "maxScore": -1}]})",
       "boards.00112233445566778899aabb.maxScore"},
      {R"({"boards": [{"publicCode": "00112233445566778899aabb", "maxScore": 2147483648}]})", "maxScore"},
      {R"({"limits": {"threads": 0}})", "limits.threads"},
      {R"({"limits": {"maxBodyBytes": 99999999}})", "limits.maxBodyBytes"},
  };
  for (const Row& row : rows) {
    try {
      Parse(row.text);
      ADD_FAILURE() << "accepted: " << row.text;
    } catch (const ConfigError& e) {
      // Looks for the key anywhere in the message, so a row may give only its last part, such as
      // "maxScore".
      EXPECT_NE(std::string(e.what()).find(row.key), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("config.json"), std::string::npos) << e.what();
    }
  }
}

TEST(ServerConfig, PrivateCodeComesFromEnvironmentThenFileAndIsNeverShown) {
  const auto dir = std::filesystem::temp_directory_path() / ("sv-config-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string board = R"({"boards": [{"publicCode": "00112233445566778899aabb",
      "privateCode": {"env": "BOARD_CODE", "file": "code.txt"}}]})";

  // Nothing has been written to code.txt yet, and having no private code is not an error.
  EXPECT_EQ(Parse(board, Env({}), dir).boards[0].privateCode, "");  // neither: read-only
  { std::ofstream(dir / "code.txt") << std::string(32, 'f') << "\n"; }
  // The file ends in a newline that must not become part of the code.
  EXPECT_EQ(Parse(board, Env({}), dir).boards[0].privateCode, std::string(32, 'f'));
  // code.txt still holds its own code here, so this shows that the environment goes first.
  EXPECT_EQ(Parse(board, Env({{"BOARD_CODE", kCode}}), dir).boards[0].privateCode, kCode);
  EXPECT_EQ(Parse(board, Env({{"BOARD_CODE", kCode}}), dir).boards[0].privateCodeSource, "environment BOARD_CODE");

  const std::string weak = "short-secret";
  try {
    Parse(board, Env({{"BOARD_CODE", weak}}), dir);
    ADD_FAILURE() << "a malformed private code was accepted";
  } catch (const ConfigError& e) {
    // The message may say what is wrong but must not repeat the code, since such messages can end
    // up in logs.
    EXPECT_EQ(std::string(e.what()).find(weak), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

TEST(ServerConfig, EachBoardHasItsOwnHighestScore) {
  const ServerConfig c = Parse(R"({"boards": [{"publicCode": "00112233445566778899aabb", "maxScore": 50000},
                                               {"publicCode": "aaaaaaaaaaaaaaaaaaaaaaaa"}]})");
  EXPECT_EQ(c.boards[0].maxScore, 50000);
  // A board that sets no maxScore gets the general limit, whatever its neighbour in the list has
  // set.
  EXPECT_EQ(c.boards[1].maxScore, kMaxScore);
}

TEST(ServerConfig, ShippedFileLoads) {
  const ServerConfig c = LoadServerConfig(STARVAULT_SERVER_CONFIG_FILE, std::filesystem::temp_directory_path(), Env({}));
  ASSERT_EQ(c.boards.size(), 1u);
  EXPECT_EQ(c.country.Answer("127.0.0.1"), "DE|1");
  // The first 11 characters cover the four numbers and the bar after them, so the check also shows
  // that more fields follow without fixing what they are.
  EXPECT_EQ(AdSettingsAnswer(c.adSettings.For("com.starvault.slots")).substr(0, 11), "ad|2|1|3|2|");
}

}  // namespace
}  // namespace sv::server
