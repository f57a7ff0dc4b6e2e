// Players over HTTP: registration, posts that need a player's token, names owned by their first
// poster, and the moderation routes behind the admin token; on both stores.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <latch>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "running_server.h"
#include "store_kinds.h"
#include "test_players.h"

namespace sv::server::testing {
namespace {

using nlohmann::json;

constexpr const char* kBoard = "00112233445566778899aabb";
constexpr const char* kReadOnlyBoard = "aaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kSmallBoard = "bbbbbbbbbbbbbbbbbbbbbbbb";  // scores up to 1000
const std::string kCode = "Secret-code_0123456789abcdefghijkl";
const std::string kAdminToken = "admin-token-0123456789abcdefghijklmnop";
const std::string kBoardPath = std::string("/leaderboard/v1/") + kBoard;

// The defaults allow a million writes per second, so the limiter stays out of the way of tests
// about other things; the test of the limit passes small numbers instead.
ServerConfig Config(double writesPerSecond = 1e6, double burst = 1e6) {
  ServerConfig c;
  // The fourth value is the board's own highest score; the first two boards leave it at its
  // default.
  c.boards = {{kBoard, kCode, "test"}, {kReadOnlyBoard, "", ""}, {kSmallBoard, kCode, "test", 1000}};
  c.limits.writesPerSecond = writesPerSecond;
  c.limits.writeBurst = burst;
  return c;
}

// Builds the compact JSON text that Check compares byte for byte, so a server answer with an extra
// field or different spacing fails.
std::string Error(const std::string& why) { return json{{"error", why}}.dump(); }

struct Call {
  const char* method;
  std::string path;
  std::string body;
  // An unset optional sends no header at all, which the server answers differently from a wrong
  // value: 401 against 403 for the private code.
  std::optional<std::string> code;           // X-Private-Code
  std::optional<std::string> authorization;  // the whole header value
  int status;
  std::string answer;  // the exact body, or a part of it when `partial`
  // Last and defaulted, so a row that leaves it out demands the exact body. Rows set it where the
  // answer holds something unpredictable, such as a token or a date.
  bool partial = false;
};

httplib::Result Make(httplib::Client& client, const Call& c) {
  httplib::Headers headers;
  if (c.code) headers.emplace("X-Private-Code", *c.code);
  if (c.authorization) headers.emplace("Authorization", *c.authorization);
  const std::string method = c.method;
  if (method == "POST") return client.Post(c.path.c_str(), headers, c.body, "application/json");
  if (method == "DELETE") return client.Delete(c.path.c_str(), headers);
  // Any method other than POST and DELETE is sent as a GET, and the row's body is then ignored.
  return client.Get(c.path.c_str(), headers);
}

void Check(httplib::Client& client, const Call& c) {
  SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body + " " + c.authorization.value_or("-"));
  auto res = Make(client, c);
  // A failed request has no response to read, so the check stops here. ASSERT returns from this
  // function alone: the caller's loop goes on with its next row.
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, c.status) << res->body;
  if (c.partial) {
    EXPECT_NE(res->body.find(c.answer), std::string::npos) << res->body;
  } else {
    EXPECT_EQ(res->body, c.answer);
  }
}

// Registers over HTTP; the player's id and "Bearer TOKEN".
std::pair<std::string, std::string> Register(httplib::Client& client) {
  auto res = client.Post((kBoardPath + "/players").c_str(), {{"X-Private-Code", kCode}}, "", "application/json");
  // Failure is reported as two empty strings, not as a test failure, so callers have to check
  // before they use the parts.
  if (!res || res->status != 201) return {};
  const json answer = json::parse(res->body);
  // "Bearer " takes 7 characters, which is why tests use substr(7) to get back to the bare token.
  return {answer["player"], "Bearer " + answer["token"].get<std::string>()};
}

std::string Post(const std::string& name, int64_t score) {
  // Seconds and text are left out; the answers expected below show them stored as 0 and "".
  return json{{"name", name}, {"score", score}}.dump();
}

using PlayerApiTest = StoreTest;
SV_BOTH_STORES(PlayerApiTest);

TEST_P(PlayerApiTest, RegistrationGivesAnIdAndATokenOnce) {
  // The server works on the fixture's own store, so a test can seed data before the requests and
  // inspect the result afterwards without going through HTTP.
  RunningServer server(Config(), store());
  httplib::Client client("127.0.0.1", server.port());
  auto res = client.Post((kBoardPath + "/players").c_str(), {{"X-Private-Code", kCode}}, "{}", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 201);
  const json answer = json::parse(res->body);
  // Exactly two fields, so anything further that leaked into the answer would fail here.
  EXPECT_EQ(answer.size(), 2u);
  EXPECT_TRUE(std::regex_match(answer["player"].get<std::string>(), std::regex("[0-9a-f]{24}"))) << res->body;
  const std::string token = answer["token"];
  EXPECT_TRUE(std::regex_match(token, std::regex("[0-9a-f]{64}"))) << res->body;
  // The server keeps no readable token, so the record is found by the selector derived from it.
  // Hashing the token again with the stored salt must then give the stored hash.
  const auto stored = store().PlayerBySelector(kBoard, TokenSelector(token));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->id, answer["player"]);
  EXPECT_EQ(stored->tokenHash.find(token), std::string::npos);
  EXPECT_EQ(stored->tokenHash, TokenHash(stored->salt, token)) << "kept only as a salted hash";
  EXPECT_NE(Register(client).first, answer["player"]) << "every registration is a new player";
  // The private code is checked here as for posts: none gives 401, a wrong one 403. A correct code
  // still does not help on a read-only or unknown board.
  const std::vector<Call> refused = {
      {"POST", kBoardPath + "/players", "", {}, {}, 401, Error("private code required")},
      {"POST", kBoardPath + "/players", "", "wrong", {}, 403, Error("wrong private code")},
      {"POST", std::string("/leaderboard/v1/") + kReadOnlyBoard + "/players", "", kCode, {}, 403,
       Error("board is read-only")},
      {"POST", "/leaderboard/v1/ffffffffffffffffffffffff/players", "", kCode, {}, 404, Error("unknown board")},
  };
  for (const Call& c : refused) Check(client, c);
}

TEST_P(PlayerApiTest, RegistrationIsLimitedPerAddressLikeWrites) {
  // A burst of 2 at 0.001 writes per second needs about 1000 seconds to regain one write, so the
  // budget cannot refill during the test. The registration and the attempt with a wrong code use
  // it up, and the third call gets 429 despite its correct code.
  RunningServer server(Config(0.001, 2), store());
  httplib::Client client("127.0.0.1", server.port());
  const std::vector<Call> calls = {
      {"POST", kBoardPath + "/players", "", kCode, {}, 201, "\"token\"", true},
      {"POST", kBoardPath + "/players", "", "wrong", {}, 403, Error("wrong private code")},
      {"POST", kBoardPath + "/players", "", kCode, {}, 429, Error("too many writes, slow down")},
  };
  for (const Call& c : calls) Check(client, c);
}

// One board's posts in order: each row's answer depends on the rows before it.
TEST_P(PlayerApiTest, PostsNeedAPlayersTokenAndANameBelongsToItsFirstPoster) {
  // Bob's later post of 1 does not improve on 300, yet it makes him the owner: Ann's 900 is then
  // refused with 409 and his own 900 is accepted.
  store().Submit(kBoard, {"Old", 300, 0, "", 1'600'000'000, ""});  // from before players existed
  RunningServer server(Config(), store());
  httplib::Client client("127.0.0.1", server.port());
  const auto [annId, ann] = Register(client);
  const auto [bobId, bob] = Register(client);
  // Must come before the edits below, since back() on the empty string of a failed registration
  // would be undefined.
  ASSERT_FALSE(ann.empty() || bob.empty());
  std::string forged = ann;  // the right selector with a wrong rest
  // Swaps the last digit for another valid one, so the token stays well formed and is refused as
  // unknown rather than as missing.
  forged.back() = forged.back() == '0' ? '1' : '0';
  std::string upper = ann;
  // Starts after the 7 characters of "Bearer ", so the scheme stays correct and the uppercase
  // token alone causes the refusal.
  std::transform(upper.begin() + 7, upper.end(), upper.begin() + 7, ::toupper);
  const std::string entries = kBoardPath + "/entries";
  // Malformed headers answer "player token required", while well-formed tokens that match nobody
  // answer "unknown player". Ann's 100 ranks second behind Old's 300, her 50 changes nothing, and
  // her 400 takes first place until Old reaches 900. " Ann " is refused as owned, which shows that
  // names are trimmed before ownership is checked.
  const std::vector<Call> calls = {
      {"POST", entries, Post("Ann", 100), kCode, {}, 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, "Bearer", 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, "Bearer " + std::string(63, 'a'), 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, "Basic " + ann.substr(7), 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, "bearer " + ann.substr(7), 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, upper, 401, Error("player token required")},
      {"POST", entries, Post("Ann", 100), kCode, "Bearer " + std::string(64, 'a'), 401, Error("unknown player")},
      {"POST", entries, Post("Ann", 100), kCode, forged, 401, Error("unknown player")},
      {"POST", entries, Post("Ann", 100), {}, ann, 401, Error("private code required")},
      {"POST", entries, Post("Ann", 100), "wrong", ann, 403, Error("wrong private code")},
      {"POST", entries, "{}", kCode, ann, 400, Error("name required")},
      {"POST", entries, Post("Ann", 100), kCode, ann, 200, R"("name":"Ann","position":2,"score":100)", true},
      {"POST", entries, Post("Ann", 500), kCode, bob, 409, Error("name: owned by another player")},
      {"POST", entries, Post(" Ann ", 500), kCode, bob, 409, Error("name: owned by another player")},
      {"POST", entries, Post("Ann", 50), kCode, ann, 200, R"("score":100,"seconds":0,"text":""},"improved":false})", true},
      {"POST", entries, Post("Ann", 400), kCode, ann, 200, R"("position":1,"score":400,"seconds":0,"text":""},"improved":true})", true},
      {"POST", entries, Post("Old", 1), kCode, bob, 200, R"("name":"Old","position":2,"score":300,"seconds":0,"text":""},"improved":false})", true},
      {"POST", entries, Post("Old", 900), kCode, ann, 409, Error("name: owned by another player")},
      {"POST", entries, Post("Old", 900), kCode, bob, 200, R"("position":1,"score":900)", true},
      {"GET", kBoardPath + "/top", "", {}, {}, 200, R"("name":"Old","position":1,"score":900)", true},
      {"GET", kBoardPath + "/count", "", {}, {}, 200, R"({"count":2})"},
      // The board's own highest score.
      {"POST", std::string("/leaderboard/v1/") + kSmallBoard + "/entries", Post("Ann", 1001), kCode, ann, 400,
       Error("score must be an integer from 0 to 1000")},
      {"POST", std::string("/leaderboard/v1/") + kSmallBoard + "/entries", Post("Ann", 1000), kCode, ann, 401,
       Error("unknown player")},  // a player belongs to one board
  };
  // The last two rows also fix an order of checks: Ann is unknown on the small board, yet 1001 is
  // answered with the score error, and 1000 gets as far as "unknown player".
  for (const Call& c : calls) Check(client, c);
  // The answers don't show owners, so these are read from the store. A refused or non-improving
  // post must not have changed them.
  EXPECT_EQ(store().Find(kBoard, "Ann")->entry.owner, annId);
  EXPECT_EQ(store().Find(kBoard, "Old")->entry.owner, bobId);
}

// Two players post the same new names at the same moment from threads of their own: each name
// goes to exactly one of them, and the other is told it is taken.
TEST_P(PlayerApiTest, TwoPlayersRacingForANameExactlyOneWins) {
  constexpr int kNames = 40;
  RunningServer server(Config(), store());
  // Added straight to the store, so the race is over names alone and not over registration.
  const std::vector<TestPlayer> players = {AddTestPlayer(store(), kBoard), AddTestPlayer(store(), kBoard)};
  // Each thread writes to its own inner vector, and the main thread reads them after the joins, so
  // no lock is needed.
  std::vector<std::vector<int>> status(players.size(), std::vector<int>(kNames, 0));
  // Counts one arrival per player, holding the threads until both have their client and headers
  // ready; otherwise the first could claim many names before the second began.
  std::latch start(static_cast<std::ptrdiff_t>(players.size()));
  std::vector<std::thread> threads;
  for (size_t p = 0; p < players.size(); ++p) {
    // `p` is captured by value because the loop changes it. The rest is captured by reference,
    // which holds because the threads are joined before those variables go out of scope.
    threads.emplace_back([&, p] {
      httplib::Client client("127.0.0.1", server.port());
      const httplib::Headers headers{{"X-Private-Code", kCode}, {"Authorization", players[p].authorization}};
      start.arrive_and_wait();
      for (int n = 0; n < kNames; ++n) {
        // The scores differ by player, 10 for the first and 11 for the second, so the stored score
        // tells whose post was kept.
        auto res = client.Post((kBoardPath + "/entries").c_str(), headers, Post("race" + std::to_string(n), 10 + p),
                               "application/json");
        // A request that got no answer is recorded as -1 and fails both counts below, rather than
        // passing for a lost race.
        status[p][n] = res ? res->status : -1;
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int n = 0; n < kNames; ++n) {
    SCOPED_TRACE("race" + std::to_string(n));
    const std::vector<int> answers = {status[0][n], status[1][n]};
    // Both counts are needed: one 200 alone would also allow the other player to get some
    // unrelated error.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 200), 1);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 409), 1);
    const auto stored = store().Find(kBoard, "race" + std::to_string(n));
    ASSERT_TRUE(stored);
    const size_t winner = status[0][n] == 200 ? 0 : 1;
    EXPECT_EQ(stored->entry.owner, players[winner].id);
    // If the first player wins, 10 must remain although the loser offered 11: ownership is decided
    // before the better score counts.
    EXPECT_EQ(stored->entry.score, 10 + static_cast<int64_t>(winner)) << "the loser's score was not stored";
  }
  // One entry per name, so no race left a duplicate behind.
  EXPECT_EQ(store().Count(kBoard), kNames);
}

// The moderation routes in order, each row depending on those before it.
TEST_P(PlayerApiTest, ModerationNeedsTheAdminTokenAndIsAudited) {
  const TestPlayer eve = AddTestPlayer(store(), kBoard), ann = AddTestPlayer(store(), kBoard);
  // Eve owns two entries and Ann one, so a ban must hide two entries and leave a count of 1.
  store().Submit(kBoard, {"Eve", 90, 0, "", 1, eve.id});
  store().Submit(kBoard, {"Eve 2", 80, 0, "", 1, eve.id});
  store().Submit(kBoard, {"Ann", 70, 0, "", 1, ann.id});
  // The third argument sets the admin token; a server started without it answers "not found" on
  // these routes.
  RunningServer server(Config(), store(), kAdminToken);
  httplib::Client client("127.0.0.1", server.port());
  const std::string admin = "Bearer " + kAdminToken;
  const std::string ban = kBoardPath + "/players/" + eve.id + "/ban";
  const std::string unban = kBoardPath + "/players/" + eve.id + "/unban";
  const std::string entries = kBoardPath + "/entries";
  // A ban hides entries rather than deleting them: the count goes from 3 to 1 and returns to 3
  // after the unban. It stops the player and not just the names, so Eve cannot post as the unused
  // "Eve3" either. Deleting "Eve 2" also frees the name: Ann then claims it with 5, and that
  // counts as an improvement although 80 stood there before.
  const std::vector<Call> calls = {
      {"DELETE", entries + "/Ann", "", {}, {}, 401, Error("admin token required")},
      {"DELETE", entries + "/Ann", "", {}, "Bearer wrong", 403, Error("wrong admin token")},
      {"DELETE", entries + "/Ann", "", {}, admin + "x", 403, Error("wrong admin token")},
      {"DELETE", entries + "/Ann", "", {}, ann.authorization, 403, Error("wrong admin token")},
      {"DELETE", entries + "/Ann", "", kCode, {}, 401, Error("admin token required")},
      {"POST", ban, "", {}, {}, 401, Error("admin token required")},
      {"POST", ban, "", kCode, eve.authorization, 403, Error("wrong admin token")},
      {"DELETE", "/leaderboard/v1/ffffffffffffffffffffffff/entries/Ann", "", {}, admin, 404, Error("unknown board")},
      {"POST", kBoardPath + "/players/NOT-AN-ID/ban", "", {}, admin, 400, Error("malformed player id")},
      {"POST", kBoardPath + "/players/" + std::string(24, 'c') + "/ban", "", {}, admin, 404, Error("unknown player")},
      {"POST", ban, "", {}, admin, 200, json{{"banned", true}, {"entries", 2}, {"player", eve.id}}.dump()},
      {"POST", entries, Post("Eve", 100), kCode, eve.authorization, 403, Error("player banned")},
      {"POST", entries, Post("Eve3", 100), kCode, eve.authorization, 403, Error("player banned")},
      {"GET", kBoardPath + "/top", "", {}, {}, 200, R"({"entries":[{"date")", true},
      {"GET", kBoardPath + "/entry?name=Eve", "", {}, {}, 200, R"({"entry":null})"},
      {"GET", kBoardPath + "/count", "", {}, {}, 200, R"({"count":1})"},
      {"POST", unban, "", {}, admin, 200, json{{"banned", false}, {"entries", 2}, {"player", eve.id}}.dump()},
      {"GET", kBoardPath + "/count", "", {}, {}, 200, R"({"count":3})"},
      {"DELETE", entries + "/Eve%202", "", {}, admin, 200,
       json{{"removed", {{"name", "Eve 2"}, {"owner", eve.id}, {"score", 80}}}}.dump()},
      {"DELETE", entries + "/Eve%202", "", {}, admin, 404, Error("no such entry")},
      {"POST", entries, Post("Eve 2", 5), kCode, ann.authorization, 200, R"("improved":true)", true},
  };
  for (const Call& c : calls) Check(client, c);
  // Three changes, each from the client's address with what it changed; refusals change nothing.
  const std::vector<AuditRecord> audit = store().AuditTrail(kBoard, 10);
  // Fatal on purpose, because the loop below indexes `expected` by the audit's size and would run
  // past its three rows if there were more records.
  ASSERT_EQ(audit.size(), 3u);
  // Newest first, the reverse of the calls above. The change text of a deletion keeps the score
  // and owner, which can no longer be read from the board.
  const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
      {"delete", "Eve 2", "removed: score 80, owner " + eve.id},
      {"unban", eve.id, "unbanned, entries shown: 2"},
      {"ban", eve.id, "banned, entries hidden: 2"},
  };
  for (size_t i = 0; i < audit.size(); ++i) {
    EXPECT_EQ(std::tie(audit[i].action, audit[i].target, audit[i].change), expected[i]);
    EXPECT_EQ(audit[i].address, "127.0.0.1");
    // A lower bound is enough to rule out a time left at zero, without tying the test to the
    // clock.
    EXPECT_GT(audit[i].unixTime, 1'700'000'000);
  }
}

TEST_P(PlayerApiTest, WithoutAnAdminTokenTheModerationRoutesAreNotThere) {
  const TestPlayer eve = AddTestPlayer(store(), kBoard);
  store().Submit(kBoard, {"Eve", 90, 0, "", 1, eve.id});
  RunningServer server(Config(), store());
  httplib::Client client("127.0.0.1", server.port());
  // The answer must not depend on the header: even the token that other tests configure gets the
  // same plain 404.
  for (const std::string& authorization : {std::string(), "Bearer " + kAdminToken, std::string("Bearer ")}) {
    for (const Call& c : std::vector<Call>{
             {"DELETE", kBoardPath + "/entries/Eve", "", {}, authorization, 404, Error("not found")},
             {"POST", kBoardPath + "/players/" + eve.id + "/ban", "", {}, authorization, 404, Error("not found")},
         }) {
      Check(client, c);
    }
  }
  // A 404 alone would not prove that nothing happened, so the entry must still be counted and the
  // audit trail must be empty.
  EXPECT_EQ(store().Count(kBoard), 1);
  EXPECT_TRUE(store().AuditTrail(kBoard, 10).empty());
}

// Tokens travel in answers and headers, never into the log or the metrics.
TEST_P(PlayerApiTest, NoTokenReachesTheLog) {
  // Declared outside the block because the checks run on these copies after the server has gone.
  std::vector<std::string> lines;
  std::string token, metrics;
  {
    RunningServer server(Config(), store(), kAdminToken);
    httplib::Client client("127.0.0.1", server.port());
    const auto [id, authorization] = Register(client);
    token = authorization.substr(7);
    // Guards the search below: a failed registration would leave nothing meaningful to look for in
    // the log.
    ASSERT_EQ(token.size(), 64u);
    const httplib::Headers writer{{"X-Private-Code", kCode}, {"Authorization", authorization}};
    ASSERT_EQ(client.Post((kBoardPath + "/entries").c_str(), writer, Post("Ann", 1), "application/json")->status, 200);
    const httplib::Headers moderator{{"Authorization", "Bearer " + kAdminToken}};
    ASSERT_EQ(client.Post((kBoardPath + "/players/" + id + "/ban").c_str(), moderator, "", "text/plain")->status, 200);
    // A refused attempt is included so that the guessed token can be searched for too; credentials
    // that fail must stay out of the log as well.
    ASSERT_EQ(client.Post((kBoardPath + "/players/" + id + "/ban").c_str(), {{"Authorization", "Bearer guessed-admin"}},
                          "", "text/plain")->status, 403);
    metrics = client.Get("/metrics")->body;
    // A log line may appear slightly after its answer, so this waits up to 200 * 5 ms = 1 s for
    // five lines, one for each request made above.
    for (int i = 0; i < 200 && server.lines().size() < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    lines = server.lines();
  }
  ASSERT_GE(lines.size(), 4u);
  // Shows that requests really are logged; without this, an empty or unrelated log would pass the
  // search for secrets.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("/players 201") != std::string::npos; }));
  // The selector is searched for separately, since a line could hold that piece without holding
  // the whole token.
  for (const std::string& secret : {token, TokenSelector(token), kAdminToken, kCode, std::string("guessed-admin")}) {
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(metrics.find(secret), std::string::npos);
  }
  // The route label has placeholders where the board and player id would be, so metrics do not
  // grow with each player. Two bans were posted but the count is 1, because the refused one does
  // not belong under status 200.
  EXPECT_NE(metrics.find(R"(route="/leaderboard/v1/{board}/players/{id}/ban",status="200"} 1)"), std::string::npos)
      << metrics;
}

}  // namespace
}  // namespace sv::server::testing
