#include "platform/leaderboard_client.h"

#include <gtest/gtest.h>

#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/field_access.h"
#include "platform/leaderboard_private_code.h"
#include "platform/scripted_web_client.h"
#include "support/engine_world.h"

namespace sv {
namespace {

constexpr const char* kBase = "http://board.test/leaderboard/v1";
constexpr const char* kBoard = "5f3a9c0e7b2d4a61c8e09f17";
const std::string kSecret = "private-code-0123456789abcdefghij";
const std::string kUrl = std::string(kBase) + "/" + kBoard + "/";

struct LeaderboardClientTest : ::testing::Test {
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  ScriptedWebClient& web = world.web;
  Log& log = world.log;
  Engine* engine = nullptr;
  LeaderboardClient* client = nullptr;

  void SetUp() override {
    web.SetOffline(false);  // a request waits for the answer a case scripts
    engine = &world.engine();
    BuildSettings settings;
    settings.Set("leaderboard", "url", std::string(kBase) + "/");
    settings.Set("leaderboard", "publicCode", kBoard);
    SetSettings(*engine, settings);
    engine->process().Get<LeaderboardPrivateCode>().value = kSecret;
    client = &engine->CreateObject("Leaderboard").AddComponent<LeaderboardClient>();
  }
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
};

TEST_F(LeaderboardClientTest, TakesItsSettingsAndIsFoundInTheScene) {
  EXPECT_EQ(LeaderboardClient::FindInScene(*engine), client);
  EXPECT_EQ(client->serverUrl, kBase);
  EXPECT_EQ(client->publicCode, kBoard);
  EXPECT_EQ(client->privateCode, kSecret);
  EXPECT_FALSE(PrintField(*client, "privateCode").has_value()) << "the private code must not be inspectable";
}

TEST_F(LeaderboardClientTest, LookUpLoadsTheSingleEntry) {
  struct Row {
    std::string name;
    std::string answer;  // "" means the request fails
    std::string loadedName;
    int32_t position;
    bool error;
  };
  const Row rows[] = {
      {"Ann", R"({"entry":{"position":3,"name":"Ann","score":120,"seconds":4,"text":"t","date":"d"}})", "Ann", 3, false},
      {"Free Name", R"({"entry":null})", "", 0, false},
      {"Ann", "", "", 0, true},
      {"Ann", "garbage", "", 0, true},
      {"Ann", R"({"entry":{"position":1,"name":"Ann","score":-7}})", "", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    const std::string url = kUrl + "entry?name=" + EncodeQueryValue(row.name);
    if (row.answer.empty()) web.Fail(url, "HTTP 503");
    else web.Reply(url, row.answer);
    client->LookUp(row.name);
    EXPECT_FALSE(client->singleEntryLoaded()) << "an answer never arrives in the frame of the call";
    Frames();
    ASSERT_TRUE(client->singleEntryLoaded());
    EXPECT_EQ(client->singleEntry().playerName, row.loadedName);
    EXPECT_EQ(client->singleEntry().position, row.position);
    EXPECT_EQ(client->singleEntry().error, row.error);
  }
  EXPECT_EQ(web.requestedUrls().front(), kUrl + "entry?name=Ann");
  EXPECT_EQ(web.requestedUrls()[1], kUrl + "entry?name=Free%20Name");
}

TEST_F(LeaderboardClientTest, SubmitPostsTheEntryThenReadsTheListAgain) {
  web.Reply(kUrl + "entries", R"({"entry":{"position":2,"name":"Ann","score":12},"improved":true})");
  web.Reply(kUrl + "top", R"({"entries":[{"position":1,"name":"Bob","score":50},{"position":2,"name":"Ann","score":12}]})");
  client->Submit("Ann", 12);
  Frames();
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_EQ(client->singleEntry().position, 2);
  EXPECT_EQ(client->singleEntry().score, 12);
  Frames();
  ASSERT_TRUE(client->listLoaded());
  ASSERT_EQ(client->list().size(), 2u);
  EXPECT_EQ(client->list()[0].playerName, "Bob");
  EXPECT_EQ(web.postedBodies(), (std::vector<std::string>{R"({"name":"Ann","score":12})"}));
  EXPECT_EQ(web.requestedUrls(), (std::vector<std::string>{kUrl + "entries", kUrl + "top?count=100"}));
}

TEST_F(LeaderboardClientTest, FailedSubmitSetsTheErrorFlag) {
  web.Fail(kUrl + "entries", "HTTP 403");
  client->Submit("Ann", 12);
  Frames();
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_TRUE(client->singleEntry().error);
}

TEST_F(LeaderboardClientTest, FailedListKeepsTheLastGoodOne) {
  web.Reply(kUrl + "top", R"({"entries":[{"position":1,"name":"Bob","score":50}]})");
  client->RequestList();
  Frames();
  ASSERT_EQ(client->list().size(), 1u);
  web.Reply(kUrl + "top", "<html>down</html>");
  client->RequestList();
  Frames();
  EXPECT_TRUE(client->listError());
  EXPECT_EQ(client->list().size(), 1u);
}

// A newer lookup supersedes an older one whose answer arrives late.
TEST_F(LeaderboardClientTest, OnlyTheNewestLookUpCounts) {
  client->LookUp("Old");
  Frames();  // no rule for "Old" yet: it waits
  web.Reply(kUrl + "entry?name=New", R"({"entry":null})");
  client->LookUp("New");
  Frames();
  ASSERT_TRUE(client->singleEntryLoaded());
  web.Reply(kUrl + "entry?name=Old", R"({"entry":{"position":1,"name":"Old","score":1}})");
  Frames();
  EXPECT_EQ(client->singleEntry().playerName, "") << "the late answer for Old must be dropped";
}

TEST_F(LeaderboardClientTest, NeverLogsThePrivateCode) {
  web.Fail(kUrl, "HTTP 500");
  client->Submit("Ann", 1);
  client->RequestList();
  Frames(5);
  const auto lines = log.TakeRecent();
  EXPECT_FALSE(lines.empty()) << "failures are logged";
  for (const auto& line : lines) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  for (const auto& url : web.requestedUrls()) EXPECT_EQ(url.find(kSecret), std::string::npos) << url;
}

TEST(LeaderboardUrl, QueryValuesAreEncoded) {
  EXPECT_EQ(EncodeQueryValue("Ann Lee"), "Ann%20Lee");
  EXPECT_EQ(EncodeQueryValue("a&b=c/d?e#f"), "a%26b%3Dc%2Fd%3Fe%23f");
  EXPECT_EQ(EncodeQueryValue("Zoë"), "Zo%C3%AB");
  EXPECT_EQ(EncodeQueryValue("safe-._~"), "safe-._~");
}

}  // namespace
}  // namespace sv
