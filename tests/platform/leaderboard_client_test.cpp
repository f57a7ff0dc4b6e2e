/*
 * Drives the leaderboard client frame by frame against a scripted web and checks what it requests,
 * stores and exposes. A case scripts answers by address, calls LookUp, Submit or RequestList and
 * then steps the engine until the answers are in. A lookup is a single request, whereas a submit
 * first registers a player if no token is stored, then posts the entry and reads the list again.
 * The player's id, token and own name live in the preference store, so the tests plant and read
 * them there.
 */
#include "platform/leaderboard_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/field_access.h"
#include "platform/leaderboard_private_code.h"
#include "platform/pref_store.h"
#include "platform/scripted_web_client.h"
#include "support/engine_world.h"

namespace sv {
namespace {

constexpr const char* kBase = "http://board.test/leaderboard/v1";
constexpr const char* kBoard = "5f3a9c0e7b2d4a61c8e09f17";
const std::string kSecret = "private-code-0123456789abcdefghij";
const std::string kUrl = std::string(kBase) + "/" + kBoard + "/";
const std::string kPlayers = kUrl + "players";
const std::string kEntries = kUrl + "entries";
// This is the full address as requested. Some cases script only the part up to "top", and that
// rule answers this address too, so a rule need not give the whole address.
const std::string kTop = kUrl + "top?count=100";
// Ids have 24 and tokens 64 lower-case hex digits. A registration answer with other lengths is
// unusable, so changed values have to keep this form.
const std::string kId = "0123456789abcdef01234567";
const std::string kToken = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
// The second pair differs from the first so that a renewed registration can be told from the
// stored player.
const std::string kNewId = "fedcba9876543210fedcba98";
const std::string kNewToken = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";
const std::string kAccepted = R"({"entry":{"position":1,"name":"Ann","score":12},"improved":true})";

// The parts are joined without escaping, so they must not hold quotes or backslashes.
std::string Registered(const std::string& id, const std::string& token) {
  return R"({"player":")" + id + R"(","token":")" + token + R"("})";
}
// Makes the client find a player as if one had registered in an earlier run. The keys are spelled
// out, which pins the stored names as well.
void StoreId(PrefStore& prefs, const std::string& id, const std::string& token) {
  prefs.SetString("playerId", id);
  prefs.SetString("playerToken", token);
}
// The Authorization value a post carried ("" when it had none).
std::string AuthorizationOf(const WebHeaders& headers) {
  for (const auto& [name, value] : headers)
    if (name == "Authorization") return value;
  return "";
}

// An engine with a leaderboard client on the test board, answered by the scripted web.
struct ClientWorld {
  // The references below bind to parts of this member, and members are built in the order of their
  // declaration, so it has to stay first.
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  ScriptedWebClient& web = world.web;
  Log& log = world.log;
  Engine* engine = nullptr;
  LeaderboardClient* client = nullptr;

  // `prepare` runs before the client is made (to plant stored values).
  explicit ClientWorld(const std::function<void(PrefStore&)>& prepare = {}) {
    web.SetOffline(false);  // a request waits for the answer a case scripts
    engine = &world.engine();
    // The settings and the private code have to be in place before the component is added below: a
    // test reads them from the client without running a frame first.
    BuildSettings settings;
    // The slash at the end is there on purpose. The client is expected to drop it, or the joined
    // addresses would have two in a row.
    settings.Set("leaderboard", "url", std::string(kBase) + "/");
    settings.Set("leaderboard", "publicCode", kBoard);
    SetSettings(*engine, settings);
    engine->process().Get<LeaderboardPrivateCode>().value = kSecret;
    if (prepare) prepare(engine->prefs());
    client = &engine->CreateObject("Leaderboard").AddComponent<LeaderboardClient>();
  }
  // Three steps are enough for one request and its answer. A submit makes several requests one
  // after the other, so its tests run more.
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
};

struct LeaderboardClientTest : ::testing::Test {
  // Members are set up before the constructor's body runs, so web can be used here although it is
  // declared further down. With this rule in place a submit in a test of this fixture gets its
  // token without further scripting.
  LeaderboardClientTest() { web.Reply(kPlayers, Registered(kId, kToken)); }
  ClientWorld board;
  ScriptedWebClient& web = board.web;
  Log& log = board.log;
  Engine* engine = board.engine;
  LeaderboardClient* client = board.client;

  void Frames(int n = 3) { board.Frames(n); }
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
  // A null entry means that the name is not on the board, which is a normal result: loaded, no
  // error, empty name. A failed request, a body that is not JSON and a negative score all end as
  // loaded with the error flag set.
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
    // Several rows use Ann's address again, so the newest rule for an address has to win over the
    // earlier ones.
    if (row.answer.empty()) web.Fail(url, "HTTP 503");
    else web.Reply(url, row.answer);
    // The call has to clear the loaded flag that the previous row left set; otherwise a caller
    // would take the old entry for the new answer.
    client->LookUp(row.name);
    EXPECT_FALSE(client->singleEntryLoaded()) << "an answer never arrives in the frame of the call";
    Frames();
    ASSERT_TRUE(client->singleEntryLoaded());
    EXPECT_EQ(client->singleEntry().playerName, row.loadedName);
    EXPECT_EQ(client->singleEntry().position, row.position);
    EXPECT_EQ(client->singleEntry().error, row.error);
  }
  // The first two requests cover a plain name and one with a space, which is sent as %20.
  EXPECT_EQ(web.requestedUrls().front(), kUrl + "entry?name=Ann");
  EXPECT_EQ(web.requestedUrls()[1], kUrl + "entry?name=Free%20Name");
}

TEST_F(LeaderboardClientTest, SubmitPostsTheEntryThenReadsTheListAgain) {
  web.Reply(kUrl + "entries", R"({"entry":{"position":2,"name":"Ann","score":12},"improved":true})");
  web.Reply(kUrl + "top", R"({"entries":[{"position":1,"name":"Bob","score":50},{"position":2,"name":"Ann","score":12}]})");
  client->Submit("Ann", 12);
  // The single entry comes from the answer to the post. The list needs one more request after
  // that, hence the second run of frames below.
  Frames(4);
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_EQ(client->singleEntry().position, 2);
  EXPECT_EQ(client->singleEntry().score, 12);
  Frames();
  ASSERT_TRUE(client->listLoaded());
  ASSERT_EQ(client->list().size(), 2u);
  EXPECT_EQ(client->list()[0].playerName, "Bob");
  // The registration is a post too, with an empty object as its body, and comes before the entry.
  EXPECT_EQ(web.postedBodies(), (std::vector<std::string>{"{}", R"({"name":"Ann","score":12})"}));
  // The order is fixed by what each request needs: the entry carries the token from the
  // registration, and the list is read last so that it can contain the new entry.
  EXPECT_EQ(web.requestedUrls(), (std::vector<std::string>{kPlayers, kEntries, kTop}));
}

TEST_F(LeaderboardClientTest, FailedSubmitSetsTheErrorFlag) {
  web.Fail(kUrl + "entries", "HTTP 403");
  client->Submit("Ann", 12);
  Frames(4);
  // A failure also counts as loaded. A caller waits for this flag and then looks at the error; if
  // the flag stayed off, it would wait forever.
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_TRUE(client->singleEntry().error);
}

TEST_F(LeaderboardClientTest, FailedListKeepsTheLastGoodOne) {
  web.Reply(kUrl + "top", R"({"entries":[{"position":1,"name":"Bob","score":50}]})");
  client->RequestList();
  Frames();
  ASSERT_EQ(client->list().size(), 1u);
  // The page arrives as a successful answer, so it is the check of its body that rejects it. Bob's
  // entry stays in the list, and listError alone tells that the refresh failed.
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
  // Scripting this rule now releases the request that has waited since the first LookUp, which
  // puts its answer after the one for New.
  web.Reply(kUrl + "entry?name=Old", R"({"entry":{"position":1,"name":"Old","score":1}})");
  Frames();
  EXPECT_EQ(client->singleEntry().playerName, "") << "the late answer for Old must be dropped";
}

TEST_F(LeaderboardClientTest, NeverLogsThePrivateCode) {
  // The rule gives the common start of the addresses. The failures it causes put lines into the
  // log; with an empty log, the search for the code below would prove nothing.
  web.Fail(kUrl, "HTTP 500");
  client->Submit("Ann", 1);
  client->RequestList();
  Frames(5);
  const auto lines = log.TakeRecent();
  EXPECT_FALSE(lines.empty()) << "failures are logged";
  for (const auto& line : lines) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  for (const auto& url : web.requestedUrls()) EXPECT_EQ(url.find(kSecret), std::string::npos) << url;
}

TEST_F(LeaderboardClientTest, RegistersAtTheFirstPostAndReusesTheStoredToken) {
  web.RecordHeaders();
  web.Reply(kEntries, kAccepted);
  web.Reply(kTop, R"({"entries":[]})");
  Frames();
  EXPECT_TRUE(web.requestedUrls().empty()) << "nothing is registered before a post needs it";
  client->Submit("Ann", 12);
  Frames(4);
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_FALSE(client->singleEntry().error);
  client->Submit("Ann", 20);
  Frames(4);
  // One registration serves both submits: the second goes straight to the entries. The list reads
  // are not posts, which leaves three posts with recorded headers.
  EXPECT_EQ(web.requestedUrls(), (std::vector<std::string>{kPlayers, kEntries, kTop, kEntries, kTop}));
  ASSERT_EQ(web.postedHeaders().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Taking front() pins the private code as the first header. The registration, at index 0, has
    // no Authorization because the token is only known from its answer.
    EXPECT_EQ(web.postedHeaders()[i].front(), (std::pair<std::string, std::string>{"X-Private-Code", kSecret}));
    EXPECT_EQ(AuthorizationOf(web.postedHeaders()[i]), i == 0 ? "" : "Bearer " + kToken);
  }
  EXPECT_EQ(engine->prefs().GetString("playerId"), kId);
  EXPECT_EQ(engine->prefs().GetString("playerToken"), kToken);
  // The own name is stored once a post was accepted under it; LookUp compares against it to mark
  // the player's own entry.
  EXPECT_EQ(engine->prefs().GetString("playerOwnName"), "Ann");
  EXPECT_EQ(PrintField(*client, "playerId"), kId);
  EXPECT_EQ(engine->prefs().Describe("playerToken"), "<secret>") << "QA prints of the store hide the token";
}

// Two submits in one frame wait for one registration and both post with its token.
TEST_F(LeaderboardClientTest, SubmitsWaitingTogetherShareOneRegistration) {
  web.RecordHeaders();
  web.Reply(kEntries, kAccepted);
  web.Reply(kTop, R"({"entries":[]})");
  client->Submit("Ann", 12);
  // No frame has run since the first call, so its registration is still unanswered. Starting
  // another one here would create a second player.
  client->Submit("Ann", 13);
  Frames(4);
  ASSERT_TRUE(client->singleEntryLoaded());
  EXPECT_EQ(std::count(web.requestedUrls().begin(), web.requestedUrls().end(), kPlayers), 1);
  // The later score has to be the last one posted, so waiting submits must not overtake each
  // other.
  ASSERT_EQ(web.postedBodies().back(), R"({"name":"Ann","score":13})");
  EXPECT_EQ(AuthorizationOf(web.postedHeaders().back()), "Bearer " + kToken);
}

// What the service answers to the registration and the post decides the single entry, the stored
// player and the requests made; a forgotten player is registered again once, never in a loop.
TEST(LeaderboardClientPlayer, AnswersDecideTheEntryAndTheStoredPlayer) {
  struct Row {
    const char* what;
    bool storedPlayer;                            // a player is stored before the post
    std::function<void(ScriptedWebClient&)> script;
    std::vector<std::string> urls;                // every request, in order (the list last)
    std::vector<std::string> authorizations;      // of each post, "" for none
    bool error;
    std::string refusal;
    bool nameTaken;
    std::string tokenAfter;                       // "" when none is stored afterwards
  };
  const std::string bearer = "Bearer " + kToken, newBearer = "Bearer " + kNewToken;
  const auto refuse = [](int status, const std::string& reason) {
    // The capture is by copy because the script runs after refuse has returned; references to its
    // parameters would dangle. Unlike RefuseOnce, the rule stays, so a repeated post is refused as
    // well.
    return [=](ScriptedWebClient& web) { web.Refuse(kEntries, status, R"({"error":")" + reason + R"("})"); };
  };
  // A 401 with "unknown player" leads to one new registration and one repeated post. In the row
  // where that post is refused too, the chain ends there with the error. A 401 with another reason
  // keeps the stored token and repeats nothing. In each row the list is read at the end, even
  // after a failure.
  const Row rows[] = {
      {"known player", true, [](ScriptedWebClient& web) { web.Reply(kEntries, kAccepted); }, {kEntries, kTop},
       {bearer}, false, "", false, kToken},
      {"forgotten player, registered again", true,
       [](ScriptedWebClient& web) {
         // The acceptance is scripted first and the single refusal after it, so the refusal
         // answers the first post. Once it is used up, the post repeated with the new token meets
         // the acceptance.
         web.Reply(kEntries, kAccepted);
         web.RefuseOnce(kEntries, 401, R"({"error":"unknown player"})");
       },
       {kEntries, kPlayers, kEntries, kTop}, {bearer, "", newBearer}, false, "", false, kNewToken},
      {"forgotten again after registering", true, refuse(401, "unknown player"),
       {kEntries, kPlayers, kEntries, kTop}, {bearer, "", newBearer}, true, "unknown player", false, kNewToken},
      {"first player forgotten at once", false, refuse(401, "unknown player"),
       {kPlayers, kEntries, kPlayers, kEntries, kTop}, {"", bearer, "", bearer}, true, "unknown player", false, kToken},
      {"token refused as missing", true, refuse(401, "player token required"), {kEntries, kTop}, {bearer}, true,
       "player token required", false, kToken},
      {"name owned by another", true, refuse(409, "name: owned by another player"), {kEntries, kTop}, {bearer}, true,
       "name: owned by another player", true, kToken},
      {"banned player", true, refuse(403, "player banned"), {kEntries, kTop}, {bearer}, true, "player banned", false,
       kToken},
      {"plain-text refusal", true, [](ScriptedWebClient& web) { web.Refuse(kEntries, 400, "name required"); },
       {kEntries, kTop}, {bearer}, true, "name required", false, kToken},
      {"registration refused", false,
       [](ScriptedWebClient& web) { web.Refuse(kPlayers, 403, R"({"error":"wrong private code"})"); }, {kPlayers, kTop},
       {""}, true, "wrong private code", false, ""},
      {"registration answer unusable", false,
       [](ScriptedWebClient& web) {
         // In this raw string the backslashes are JSON escapes, so the decoded token contains a
         // real line break, which would start a header line of its own. The whole answer is
         // therefore unusable: nothing is stored, no entry is posted, and the refusal text is
         // empty because the service gave none.
         web.Reply(kPlayers, R"({"player":"0123456789abcdef01234567","token":"ab\r\nX-Evil: 1"})");
       },
       {kPlayers, kTop}, {""}, true, "", false, ""},
      {"service without players", false,
       [](ScriptedWebClient& web) {
         // A 404 to the registration is taken as a service that keeps no players. The entry is
         // then posted without a token, and its acceptance counts as success.
         web.Refuse(kPlayers, 404, "not found");
         web.Reply(kEntries, kAccepted);
       },
       {kPlayers, kEntries, kTop}, {"", ""}, false, "", false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row gets a world of its own, so stored players, rules and recorded requests cannot
    // carry over.
    ClientWorld board([&](PrefStore& prefs) {
      if (row.storedPlayer) StoreId(prefs, kId, kToken);
    });
    board.web.RecordHeaders();
    // With a stored player, a registration hands out the new pair, so a renewed token shows in
    // tokenAfter. Without one it hands out kToken each time, which is why "first player forgotten
    // at once" has the same bearer twice.
    board.web.Reply(kPlayers, Registered(row.storedPlayer ? kNewId : kId, row.storedPlayer ? kNewToken : kToken));
    board.web.Reply(kTop, R"({"entries":[]})");
    // The row's rules come after the common ones so that they win, as the refused registration
    // needs.
    row.script(board.web);
    board.client->Submit("Ann", 12);
    // Eight frames cover the longest chain: registration, entry, registration, entry, list.
    board.Frames(8);
    ASSERT_TRUE(board.client->singleEntryLoaded());
    EXPECT_EQ(board.web.requestedUrls(), row.urls);
    std::vector<std::string> authorizations;
    for (const WebHeaders& headers : board.web.postedHeaders()) authorizations.push_back(AuthorizationOf(headers));
    EXPECT_EQ(authorizations, row.authorizations);
    EXPECT_EQ(board.client->singleEntry().error, row.error);
    EXPECT_EQ(board.client->singleEntry().refusal, row.refusal);
    EXPECT_EQ(board.client->singleEntry().nameTaken, row.nameTaken);
    EXPECT_EQ(board.engine->prefs().GetString("playerToken"), row.tokenAfter);
    // Whoever holds the token can post as the player, so neither token may turn up in the log,
    // whichever way the row ends.
    for (const auto& line : board.log.History()) {
      for (const std::string& token : {kToken, kNewToken}) EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
  }
}

// A looked-up name is this player's own only when it is on the board and this player's last
// accepted post was under it.
TEST(LeaderboardClientPlayer, LookUpMarksThePlayersOwnName) {
  struct Row {
    const char* what;
    bool storedPlayer;
    std::string ownName;  // "" for none stored
    std::string lookedUp;
    bool onBoard;
    bool ownExpected;
  };
  // Each later row changes one condition of the first, so a wrong mark points to the check that
  // failed.
  const Row rows[] = {
      {"own name", true, "Ann", "Ann", true, true},
      {"another name", true, "Ann", "Bob", true, false},
      {"own name not on the board", true, "Ann", "Ann", false, false},
      {"no player stored", false, "Ann", "Ann", true, false},
      {"no own name", true, "", "Ann", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ClientWorld board([&](PrefStore& prefs) {
      if (row.storedPlayer) StoreId(prefs, kId, kToken);
      if (!row.ownName.empty()) prefs.SetString("playerOwnName", row.ownName);
    });
    // The name goes into the address and the JSON as it is, so the rows have to use plain letters.
    board.web.Reply(kUrl + "entry?name=" + row.lookedUp,
                    row.onBoard ? R"({"entry":{"position":1,"name":")" + row.lookedUp + R"(","score":5}})"
                                : R"({"entry":null})");
    board.client->LookUp(row.lookedUp);
    board.Frames();
    ASSERT_TRUE(board.client->singleEntryLoaded());
    EXPECT_EQ(board.client->singleEntry().playerName, row.onBoard ? row.lookedUp : "");
    EXPECT_EQ(board.client->singleEntry().ownName, row.ownExpected);
  }
}

// Encoding works on bytes: ë is C3 AB in UTF-8 and becomes %C3%AB. Characters such as & and # have
// to be encoded because they would end the value or the query; the four marks - . _ ~ stay as they
// are.
TEST(LeaderboardUrl, QueryValuesAreEncoded) {
  EXPECT_EQ(EncodeQueryValue("Ann Lee"), "Ann%20Lee");
  EXPECT_EQ(EncodeQueryValue("a&b=c/d?e#f"), "a%26b%3Dc%2Fd%3Fe%23f");
  EXPECT_EQ(EncodeQueryValue("Zoë"), "Zo%C3%AB");
  EXPECT_EQ(EncodeQueryValue("safe-._~"), "safe-._~");
}

}  // namespace
}  // namespace sv
