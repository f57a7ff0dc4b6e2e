#include "flow/leader_board_sample.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "flow_world.h"
#include "platform/gui.h"
#include "platform/leaderboard_client.h"
#include "platform/scripted_web_client.h"
#include "profile/bonus_holders.h"

namespace sv {
namespace {

using test::FlowWorld;
using State = LeaderBoardSample::gameState;

const std::string kPrivateCode = "screen-test-code-0123456789abcdefghij";

// The leaderboard screen headless, answered by the scripted web.
class LeaderBoardScreen : public ::testing::Test {
 protected:
  void Visit(float coins = 0) {
    Score::coins(world.engine()) = coins;
    world.Load("LeaderBoardSampleScene");
    client = world.Get<LeaderboardClient>("LeaderBoard");
    screen = world.Get<LeaderBoardSample>("LeaderBoard");
    ASSERT_TRUE(client && screen);
    client->privateCode = kPrivateCode;
    url = client->serverUrl + "/" + client->publicCode + "/";
  }
  ScriptedWebClient& web() { return *world.app().scriptedWeb(); }
  void Board(int entries) {
    std::string list = R"({"entries":[)";
    for (int i = 0; i < entries; ++i)
      list += std::string(i ? "," : "") + R"({"position":)" + std::to_string(i + 1) + R"(,"name":"p)" + std::to_string(i) +
              R"(","score":)" + std::to_string(1000 - i) + "}";
    web().Reply(url + "top", list + "]}");
  }
  void Entry(const std::string& name, const std::string& answer) { web().Reply(url + "entry?name=" + name, answer); }
  bool Shows(const std::string& text) const {
    const auto& items = world.app().gui().LastPassItems();
    return std::any_of(items.begin(), items.end(), [&](const GuiItem& i) { return i.text == text; });
  }
  void SaveName(const std::string& name) {
    screen->playerName = name;
    world.Frames(1);
    ASSERT_TRUE(world.app().gui().PressButton("Save Score"));
    world.Frames(4);
  }

  mutable FlowWorld world;
  LeaderboardClient* client = nullptr;
  LeaderBoardSample* screen = nullptr;
  std::string url;
};

TEST_F(LeaderBoardScreen, FirstVisitOfflineAsksToCheckTheConnection) {
  Visit();
  web().Fail(url, "network unreachable");
  world.Frames(2);
  EXPECT_EQ(screen->gs, State::enterscore);
  EXPECT_TRUE(Shows("(loading...)"));
  SaveName("Ann");
  EXPECT_TRUE(Shows("Please check internet connection"));
  EXPECT_FALSE(Shows("Save Score")) << "the name row gives way to the notice";
  EXPECT_TRUE(Shows("(loading...)"));
  EXPECT_EQ(screen->gs, State::enterscore);
  EXPECT_FALSE(world.engine().prefs().HasKey("playerName"));
}

TEST_F(LeaderBoardScreen, ATakenNameIsRefusedAndAFreeOneIsSavedAndPosted) {
  Visit(12.9f);
  Board(3);
  Entry("Ann", R"({"entry":{"position":2,"name":"Ann","score":999}})");
  Entry("Zed", R"({"entry":null})");
  web().Reply(url + "entries", R"({"entry":{"position":4,"name":"Zed","score":12},"improved":true})");
  world.Frames(2);
  EXPECT_TRUE(Shows("Total Score: 12"));
  SaveName("Ann");
  EXPECT_TRUE(screen->exist);
  EXPECT_TRUE(Shows("Player name alredy exist"));
  EXPECT_EQ(screen->gs, State::enterscore);
  EXPECT_TRUE(web().postedBodies().empty()) << "nothing is posted under a taken name";

  SaveName("Zed");
  EXPECT_EQ(screen->gs, State::leaderboard);
  EXPECT_EQ(world.engine().prefs().GetString("playerName"), "Zed");
  ASSERT_EQ(web().postedBodies().size(), 1u);
  EXPECT_NE(web().postedBodies()[0].find(R"("score":12)"), std::string::npos) << web().postedBodies()[0];
  world.Frames(3);
  EXPECT_TRUE(Shows("Your position"));
  EXPECT_TRUE(Shows("Zed"));
  EXPECT_TRUE(Shows("RANK"));
}

TEST_F(LeaderBoardScreen, AReturningPlayerPostsTheBalanceAtOnceAndSeesAtMost18Rows) {
  world.engine().prefs().SetString("playerName", "Zed");
  Visit(500.4f);
  Board(40);
  web().Reply(url + "entries", R"({"entry":{"position":41,"name":"Zed","score":500},"improved":true})");
  world.Frames(4);
  EXPECT_EQ(screen->gs, State::leaderboard);
  ASSERT_EQ(web().postedBodies().size(), 1u);
  EXPECT_NE(web().postedBodies()[0].find(R"("name":"Zed")"), std::string::npos);
  EXPECT_NE(web().postedBodies()[0].find(R"("score":500)"), std::string::npos);
  EXPECT_TRUE(Shows("Your position"));
  EXPECT_TRUE(Shows("41"));
  EXPECT_TRUE(Shows("p17"));
  EXPECT_FALSE(Shows("p18")) << "the board shows 18 rows at most";
}

// "X" and the back key leave for the slot from either state.
TEST_F(LeaderBoardScreen, XAndBackLeaveForTheSlotInAnyState) {
  struct Row {
    bool returning;
    bool backKey;
  };
  for (const Row row : {Row{false, false}, Row{false, true}, Row{true, false}, Row{true, true}}) {
    SCOPED_TRACE(std::string(row.returning ? "leaderboard" : "enterscore") + (row.backKey ? ", back" : ", X"));
    if (row.returning) world.engine().prefs().SetString("playerName", "Zed");
    else world.engine().prefs().DeleteKey("playerName");
    Visit();
    world.Frames(1);
    EXPECT_EQ(screen->gs, row.returning ? State::leaderboard : State::enterscore);
    if (row.backKey) world.engine().input().QueueBack();
    else ASSERT_TRUE(world.app().gui().PressButton("X"));
    world.Frames(3);
    EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
  }
}

}  // namespace
}  // namespace sv
