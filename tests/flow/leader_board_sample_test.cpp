#include "flow/leader_board_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
const std::string kRegistered =
    R"({"player":"0123456789abcdef01234567","token":"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"})";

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
    web().Reply(url + "players", kRegistered);
  }
  ScriptedWebClient& web() { return *world.app().scriptedWeb(); }
  // The bodies of the entry posts, oldest first (a registration posts "{}").
  std::vector<std::string> EntryPosts() {
    std::vector<std::string> posts;
    for (const std::string& body : web().postedBodies())
      if (body != "{}") posts.push_back(body);
    return posts;
  }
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

// Where the board has no rows to show it says why in pictures: an empty board invites the first
// name, an unreachable service is shown as such, and a refused name is not taken for a lost
// connection.
TEST_F(LeaderBoardScreen, ABoardWithoutRowsShowsWhy) {
  struct Case {
    const char* what;
    std::function<void()> answer;
    const char* savedName;  // saved before looking, or null
    BoardNotice expected;
  };
  const Case cases[] = {
      {"an empty board", [&] { Board(0); }, nullptr, BoardNotice::EmptyToJoin},
      {"rows on their way", [&] { Board(3); }, nullptr, BoardNotice::None},
      {"no network", [&] { web().Fail(url, "network unreachable"); }, nullptr, BoardNotice::Offline},
      {"no network for the name", [&] { Board(0); web().Fail(url + "entry", "network unreachable"); }, "Ann",
       BoardNotice::Offline},
      {"a refused name", [&] { Board(0); web().Refuse(url + "entry?name=" + EncodeQueryValue("a|b"), 400, "name: refused"); },
       "a|b", BoardNotice::EmptyToJoin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.engine().prefs().DeleteKey("playerName");
    Visit();
    c.answer();
    world.Frames(2);
    if (c.savedName) SaveName(c.savedName);
    EXPECT_TRUE(Shows("(loading...)"));
    EXPECT_EQ(screen->NoticeInsteadOfRows(), c.expected);
  }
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
  EXPECT_TRUE(EntryPosts().empty()) << "nothing is posted under a taken name";

  SaveName("Zed");
  EXPECT_EQ(screen->gs, State::leaderboard);
  EXPECT_EQ(world.engine().prefs().GetString("playerName"), "Zed");
  ASSERT_EQ(EntryPosts().size(), 1u);
  EXPECT_NE(EntryPosts()[0].find(R"("score":12)"), std::string::npos) << EntryPosts()[0];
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
  ASSERT_EQ(EntryPosts().size(), 1u);
  EXPECT_NE(EntryPosts()[0].find(R"("name":"Zed")"), std::string::npos);
  EXPECT_NE(EntryPosts()[0].find(R"("score":500)"), std::string::npos);
  EXPECT_TRUE(Shows("Your position"));
  EXPECT_TRUE(Shows("41"));
  EXPECT_TRUE(Shows("p17"));
  EXPECT_FALSE(Shows("p18")) << "the board shows 18 rows at most";
}

// A name the service refuses (HTTP 400 with its reason) shows the reason, safe to show, and keeps
// the name row: another name can be typed and saved. Nothing is posted under the refused name.
TEST_F(LeaderBoardScreen, ARefusedNameShowsWhyAndTheRowStaysForAnother) {
  struct Row {
    std::string name, answer, shown;
  };
  for (const Row& row : {Row{"a|b", "name: character not allowed", "name: character not allowed"},
                         Row{"<b>x", "name: <b>bad</b>\nname", "name: <b>bad</b>?name"},
                         Row{"a&b", "", "refused (HTTP 400)"}}) {
    SCOPED_TRACE(row.name);
    world.engine().prefs().DeleteKey("playerName");
    Visit(7);
    Board(2);
    web().Refuse(url + "entry?name=" + EncodeQueryValue(row.name), 400, row.answer);
    Entry("Ann", R"({"entry":null})");
    web().Reply(url + "entries", R"({"entry":{"position":3,"name":"Ann","score":7},"improved":true})");
    const size_t postsBefore = EntryPosts().size();
    SaveName(row.name);
    EXPECT_TRUE(Shows(row.shown));
    EXPECT_FALSE(Shows("Please check internet connection"));
    EXPECT_TRUE(Shows("Your Name: "));
    EXPECT_TRUE(Shows("Save Score"));
    EXPECT_EQ(screen->gs, State::enterscore);
    EXPECT_EQ(EntryPosts().size(), postsBefore);
    EXPECT_FALSE(world.engine().prefs().HasKey("playerName"));

    SaveName("Ann");
    EXPECT_FALSE(Shows(row.shown)) << "the reason belongs to the refused name";
    EXPECT_EQ(screen->gs, State::leaderboard);
    EXPECT_EQ(world.engine().prefs().GetString("playerName"), "Ann");
    ASSERT_EQ(EntryPosts().size(), postsBefore + 1);
  }
}

// The lookup finds the name free but the service refuses the post: the name is not kept, the
// screen asks for a name again with the reason; a returning player sees the reason too.
TEST_F(LeaderBoardScreen, ARefusedPostTakesTheNewNameBackAndShowsWhy) {
  Visit(7);
  Board(2);
  Entry("Ann", R"({"entry":null})");
  web().Refuse(url + "entries", 429, "too many writes, slow down");
  SaveName("Ann");
  world.Frames(2);
  EXPECT_EQ(screen->gs, State::enterscore);
  EXPECT_FALSE(world.engine().prefs().HasKey("playerName"));
  EXPECT_TRUE(Shows("too many writes, slow down"));
  EXPECT_TRUE(Shows("Save Score"));
  EXPECT_FALSE(Shows("Please check internet connection"));

  world.engine().prefs().SetString("playerName", "Zed");
  Visit(7);
  world.Frames(4);
  EXPECT_EQ(screen->gs, State::leaderboard);
  EXPECT_TRUE(Shows("too many writes, slow down"));
  EXPECT_FALSE(Shows("Please check internet connection"));
}

// What the service answers to the post decides the screen: a name another player owns sends the
// player back to the name row with "Player name alredy exist", as a lookup that finds it taken
// does, whether the name was just chosen or kept from an earlier visit; a ban shows its reason.
TEST_F(LeaderBoardScreen, APostRefusedForTheNameOrThePlayerShowsWhy) {
  struct Row {
    const char* what;
    bool returning;
    int status;
    std::string answer;
    std::string shown;
    bool exist;
    State state;
  };
  const Row rows[] = {
      {"new name owned by another", false, 409, R"({"error":"name: owned by another player"})",
       "Player name alredy exist", true, State::enterscore},
      {"kept name owned by another", true, 409, R"({"error":"name: owned by another player"})",
       "Player name alredy exist", true, State::enterscore},
      {"new name, banned player", false, 403, R"({"error":"player banned"})", "player banned", false,
       State::enterscore},
      {"kept name, banned player", true, 403, R"({"error":"player banned"})", "player banned", false,
       State::leaderboard},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.returning) world.engine().prefs().SetString("playerName", "Ann");
    else world.engine().prefs().DeleteKey("playerName");
    Visit(7);
    Board(2);
    Entry("Ann", R"({"entry":null})");
    web().Refuse(url + "entries", row.status, row.answer);
    if (row.returning) world.Frames(4);
    else SaveName("Ann");
    world.Frames(2);
    EXPECT_EQ(screen->gs, row.state);
    EXPECT_EQ(screen->exist, row.exist);
    EXPECT_TRUE(Shows(row.shown));
    EXPECT_FALSE(Shows("Please check internet connection"));
    EXPECT_EQ(Shows("Save Score"), row.state == State::enterscore) << "the name row stays for another name";
    EXPECT_EQ(world.engine().prefs().HasKey("playerName"), row.state == State::leaderboard);
  }
  // Another name typed into the row is looked up and posted as usual.
  Entry("Cy", R"({"entry":null})");
  world.engine().prefs().DeleteKey("playerName");
  Visit(7);
  Board(2);
  web().Refuse(url + "entries", 409, R"({"error":"name: owned by another player"})");
  SaveName("Ann");
  world.Frames(2);
  ASSERT_TRUE(screen->exist);
  web().Reply(url + "entries", R"({"entry":{"position":3,"name":"Cy","score":7},"improved":true})");
  SaveName("Cy");
  world.Frames(2);
  EXPECT_FALSE(screen->exist);
  EXPECT_EQ(screen->gs, State::leaderboard);
  EXPECT_EQ(world.engine().prefs().GetString("playerName"), "Cy");
}

// A name on the board that this player posted under before is its own: the lookup does not call
// it taken, and the screen posts under it again.
TEST_F(LeaderBoardScreen, ThePlayersOwnNameIsNotTaken) {
  Visit(7);
  Board(2);
  web().Reply(url + "entries", R"({"entry":{"position":1,"name":"Ann","score":7},"improved":true})");
  Entry("Ann", R"({"entry":null})");
  SaveName("Ann");
  world.Frames(2);
  ASSERT_EQ(screen->gs, State::leaderboard);
  ASSERT_EQ(world.engine().prefs().GetString("playerOwnName"), "Ann");

  world.engine().prefs().DeleteKey("playerName");  // the screen forgot the name, the player did not
  Visit(7);
  Board(2);
  Entry("Ann", R"({"entry":{"position":1,"name":"Ann","score":7}})");
  const size_t postsBefore = EntryPosts().size();
  SaveName("Ann");
  EXPECT_FALSE(screen->exist);
  EXPECT_EQ(screen->gs, State::leaderboard);
  EXPECT_EQ(EntryPosts().size(), postsBefore + 1);
}

// The field turns a character outside the Basic Multilingual Plane into U+FFFD, so such names
// would collide on the board: the screen says so and neither looks the name up nor posts it.
TEST_F(LeaderBoardScreen, AnEmojiInTheNameIsRefusedBeforeAnythingIsSent) {
  Visit();
  world.Frames(1);
  ASSERT_TRUE(world.app().gui().TypeText("Ann\xF0\x9F\x98\x80"));
  for (int i = 0; i < 20 && world.app().gui().TypingPending(); ++i) world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(screen->playerName, "Ann\xEF\xBF\xBD") << "the field keeps U+FFFD for the emoji";
  EXPECT_TRUE(Shows("Emoji and rare symbols cannot be used in a name"));
  const size_t requestsBefore = web().requestedUrls().size();
  ASSERT_TRUE(world.app().gui().PressButton("Save Score"));
  world.Frames(4);
  EXPECT_EQ(web().requestedUrls().size(), requestsBefore) << "no lookup, no post";
  EXPECT_EQ(screen->gs, State::enterscore);
  EXPECT_TRUE(Shows("Emoji and rare symbols cannot be used in a name"));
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
