/*
 * Runs a server on a loopback port in each test, talks to it over HTTP and checks statuses, answer
 * bodies, log lines and metrics. A test takes a store, adds a player where its writes must be
 * accepted, then builds the server from TestConfig() on that store and a client on the server's
 * port. The board lives in the store, not in the server, so the requests of one test build on each
 * other and their order matters. The TEST_P tests use the fixture's store; the TEST ones run a
 * Redis of their own, because they stop it, share it between servers or protect it with a
 * password.
 */
#include "server/game_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <hiredis/hiredis.h>
#include <nlohmann/json.hpp>

#include "server/redis_store.h"
#include "running_server.h"
#include "store_kinds.h"
#include "test_players.h"

namespace sv::server::testing {
namespace {

constexpr const char* kBoard = "00112233445566778899aabb";
// Configured with an empty private code in TestConfig(), which makes it read-only: a POST is
// refused with 403 even when it carries kCode.
constexpr const char* kReadOnlyBoard = "aaaaaaaaaaaaaaaaaaaaaaaa";
const std::string kCode = "Secret-code_0123456789abcdefghijkl";

// The default rate and burst are far above what a test sends, so the write limit only shows in
// tests that pass their own numbers. The size limits are small so that short inputs can cross
// them: a 600-byte body passes 512 and a 400-character query passes 300, while the body of 300
// brackets stays below 512 and reaches the JSON parser.
ServerConfig TestConfig(double writesPerSecond = 1e6, double burst = 1e6) {
  ServerConfig c;
  c.boards = {{kBoard, kCode, "test"}, {kReadOnlyBoard, "", ""}};
  c.adSettings.fallback.keys = {{"keyFromServer", "no"}};
  // The four numbers and then the list come back in this order in the answer,
  // "ad|2|2|3|1|net|2|A|B". A bundle that is not configured gets the fallback keys instead.
  c.adSettings.bundles["com.starvault.slots"] = {2, 2, 3, 1, {"A", "B"}, {}};
  c.country.loopbackCountry = "FR";
  c.country.consentCountries = {"FR"};
  c.limits.writesPerSecond = writesPerSecond;
  c.limits.writeBurst = burst;
  c.limits.maxBodyBytes = 512;
  c.limits.maxUrlBytes = 300;
  // SlowClientIsDroppedAndOthersAreServed waits for this timeout to run out, so raising it towards
  // that test's 3 s bound would make the test fail.
  c.limits.readTimeoutMs = 300;
  return c;
}

// One request and the answer expected for it. An empty `code` sends no header at all, which gives
// 401 on a write, while a wrong one gives 403, so the two cases must stay distinct.
struct Request {
  const char* method;  // "GET" or "POST"
  std::string path;
  std::string body;
  std::optional<std::string> code;  // the X-Private-Code header
  int status;
  std::string answer;  // the exact answer body (an error's reason), or a part of it when `partial`
  bool partial = false;
  // The Authorization header of a POST: nothing gives the test's player's, "" none.
  std::optional<std::string> authorization = std::nullopt;
};

// What the server answers for an error: {"error": REASON}.
std::string ErrorBody(const std::string& why) { return nlohmann::json{{"error", why}}.dump(); }

const std::string kEntries = std::string("/leaderboard/v1/") + kBoard + "/entries";
const std::string kTop = std::string("/leaderboard/v1/") + kBoard + "/top";
const std::string kEntry = std::string("/leaderboard/v1/") + kBoard + "/entry?name=";

// Sends one row and checks its answer. The assertion on the connection returns from this function
// only, so a caller looping over rows goes on with the next one; the trace names the row that
// failed.
void Send(httplib::Client& client, const Request& r, const std::string& playerAuthorization = "") {
  SCOPED_TRACE(std::string(r.method) + " " + r.path + " " + r.body);
  httplib::Headers headers;
  if (r.code) headers.emplace(kPrivateCodeHeader, *r.code);
  // An unset value falls back to the player's header, while a value set to "" stays empty and so
  // leaves the header out. The header goes with every method, not just POST.
  const std::string authorization = r.authorization.value_or(playerAuthorization);
  if (!authorization.empty()) headers.emplace("Authorization", authorization);
  const std::string method = r.method;
  auto res = method == "POST"     ? client.Post(r.path.c_str(), headers, r.body, "application/json")
             : method == "DELETE" ? client.Delete(r.path.c_str(), headers)
                                  : client.Get(r.path.c_str(), headers);
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, r.status);
  if (r.partial) {
    EXPECT_NE(res->body.find(r.answer), std::string::npos) << res->body;
  } else {
    // Rows give only the reason of an error, and the JSON around it is added here: with status
    // 404, "not found" is compared with {"error":"not found"}. A partial answer is searched for as
    // it stands, whatever the status.
    EXPECT_EQ(res->body, r.status >= 400 ? ErrorBody(r.answer) : r.answer);
  }
}

// Builds the part of an entry from "name" to "text", without braces. The keys are in alphabetical
// order, as nlohmann::json writes them, and "date" comes before this part because its value
// changes from run to run; rows using it must therefore be partial. Nothing is escaped here, so
// names and texts must not need it. Json("Bob", 300, 1) gives
// "name":"Bob","position":1,"score":300,"seconds":0,"text":"".
std::string Json(const std::string& name, int64_t score, int64_t position, const std::string& text = "",
                 int64_t seconds = 0) {
  return std::string("\"name\":\"") + name + "\",\"position\":" + std::to_string(position) +
         ",\"score\":" + std::to_string(score) + ",\"seconds\":" + std::to_string(seconds) + ",\"text\":\"" + text + "\"";
}

using GameServerTest = StoreTest;
SV_BOTH_STORES(GameServerTest);

// The API in order: each row's answer depends on the rows before it.
TEST_P(GameServerTest, RequestsAndAnswers) {
  // The player has to be in the store before the POST rows run, since each of them is sent with
  // this player's Authorization header.
  const TestPlayer player = AddTestPlayer(store(), kBoard);
  RunningServer server(TestConfig(), store());
  ASSERT_GT(server.port(), 0);
  httplib::Client client("127.0.0.1", server.port());
  // The first writes set up the rest. Ann enters with 120 at position 1, and Bob's 300 moves her
  // to 2. Her later 100 is accepted with 200 but not improved, so her 120, text and seconds stay.
  // The last row counts the board again and must still find 2, which shows that no refused write
  // left an entry. A score of 18446744073709551615 is the largest unsigned 64-bit value and would
  // turn into -1 if it were read as signed.
  const std::vector<Request> rows = {
      {"GET", "/health", "", {}, 200, "ok"},
      {"GET", "/verer/quellmark-ads.php?bundle=com.starvault.slots", "", {}, 200, "ad|2|2|3|1|net|2|A|B"},
      {"GET", "/verer/quellmark-ads.php?bundle=other.bundle", "", {}, 200, "ad|1|1|2|2|keyFromServer|no"},
      {"GET", "/verer/quellmark-ads.php", "", {}, 400, "bad bundle"},
      {"GET", "/verer/quellmark-ads.php?bundle=a|b", "", {}, 400, "bad bundle"},
      {"GET", "/verer/quellmark-ads.php?bundle=a&bundle=b", "", {}, 400, "bad bundle"},
      {"GET", "/verer/country-code.php", "", {}, 200, "FR|1"},
      {"GET", kTop, "", {}, 200, R"({"entries":[]})"},
      {"GET", kEntry + "Ann", "", {}, 200, R"({"entry":null})"},
      {"POST", kEntries, R"({"name":"  Ann ","score":120,"seconds":9,"text":"hi"})", kCode, 200,
       Json("Ann", 120, 1, "hi", 9) + "},\"improved\":true}", true},
      {"POST", kEntries, R"({"name":"Bob","score":300})", kCode, 200, Json("Bob", 300, 1), true},
      {"POST", kEntries, R"({"name":"Ann","score":100})", kCode, 200, Json("Ann", 120, 2, "hi", 9) + "},\"improved\":false}", true},
      {"GET", kTop, "", {}, 200, Json("Bob", 300, 1) + "},{\"date\"", true},
      {"GET", kTop + "?count=1", "", {}, 200, Json("Bob", 300, 1) + "}]}", true},
      {"GET", kEntry + "Ann", "", {}, 200, Json("Ann", 120, 2, "hi", 9), true},
      {"GET", kEntry + "%20Ann%20", "", {}, 200, Json("Ann", 120, 2, "hi", 9), true},
      {"GET", std::string("/leaderboard/v1/") + kBoard + "/count", "", {}, 200, R"({"count":2})"},
      // Reads that are malformed.
      {"GET", kTop + "?count=0", "", {}, 400, "count must be from 1 to 100"},
      {"GET", kTop + "?count=101", "", {}, 400, "count must be from 1 to 100"},
      {"GET", kTop + "?count=5x", "", {}, 400, "count must be from 1 to 100"},
      {"GET", kTop + "?count=1&count=2", "", {}, 400, "repeated count"},
      {"GET", kEntry, "", {}, 400, "name empty"},
      {"GET", std::string("/leaderboard/v1/") + kBoard + "/entry", "", {}, 400, "name required"},
      {"GET", kEntry + "%3Cb%3E", "", {}, 400, "name: character not allowed"},
      {"GET", kEntry + "a%0Ab", "", {}, 400, "name: control character"},
      {"GET", "/leaderboard/v1/ffffffffffffffffffffffff/top", "", {}, 404, "unknown board"},
      {"GET", "/leaderboard/v1/FFFF/top", "", {}, 400, "malformed board code"},
      {"GET", "/leaderboard/v1/..%2F..%2Fetc/top", "", {}, 404, "not found"},
      {"GET", "/nowhere", "", {}, 404, "not found"},
      {"GET", kTop + "?pad=" + std::string(400, 'x'), "", {}, 414, "address too long"},
      // Writes that are refused; none of them changes the board.
      {"POST", kEntries, R"({"name":"Eve","score":1})", {}, 401, "private code required"},
      {"POST", kEntries, R"({"name":"Eve","score":1})", "wrong", 403, "wrong private code"},
      {"POST", kEntries, R"({"name":"Eve","score":1})", kCode + "x", 403, "wrong private code"},
      {"POST", std::string("/leaderboard/v1/") + kReadOnlyBoard + "/entries", R"({"name":"Eve","score":1})", kCode,
       403, "board is read-only"},
      {"POST", kEntries, "not json", kCode, 400, "body must be a JSON object"},
      {"POST", kEntries, "[1,2]", kCode, 400, "body must be a JSON object"},
      {"POST", kEntries, R"({"score":1})", kCode, 400, "name required"},
      {"POST", kEntries, R"({"name":5,"score":1})", kCode, 400, "name required"},
      {"POST", kEntries, R"({"name":"Eve"})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":-1})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":2147483648})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":18446744073709551615})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":1.5})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":"7"})", kCode, 400, "score must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"Eve","score":1,"seconds":-5})", kCode, 400, "seconds must be an integer from 0 to 2147483647"},
      {"POST", kEntries, R"({"name":"<script>","score":1})", kCode, 400, "name: character not allowed"},
      {"POST", kEntries, R"({"name":"a\u0000b","score":1})", kCode, 400, "name: control character"},
      {"POST", kEntries, R"({"name":"a\u202eb","score":1})", kCode, 400, "name: control character"},
      {"POST", kEntries, R"({"name":"   ","score":1})", kCode, 400, "name empty"},
      {"POST", kEntries, R"({"name":"abcdefghijklmnopqrstu","score":1})", kCode, 400, "name too long"},
      {"POST", kEntries, R"({"name":"Eve","score":1,"text":"<i>"})", kCode, 400, "text: character not allowed"},
      {"POST", kEntries, R"({"name":"Eve","score":1,"text":7})", kCode, 400, "text must be a string"},
      {"POST", kEntries, R"({"name":"Eve","score":1,"pad":")" + std::string(600, 'x') + "\"}", kCode, 413, "body too large"},
      {"POST", kEntries, std::string(300, '[') , kCode, 400, "body must be a JSON object"},
      {"GET", std::string("/leaderboard/v1/") + kBoard + "/count", "", {}, 200, R"({"count":2})"},
  };
  for (const Request& r : rows) Send(client, r, player.authorization);
}

TEST_P(GameServerTest, FloodFromOneAddressIsLimitedAndReadsGoOn) {
  const TestPlayer player = AddTestPlayer(store(), kBoard);
  // One write per second with a burst of 5: the first five writes pass at once, and later ones
  // only as the allowance refills.
  RunningServer server(TestConfig(1, 5), store());
  httplib::Client client("127.0.0.1", server.port());
  int accepted = 0, limited = 0;
  for (int i = 0; i < 40; ++i) {
    httplib::Headers headers{{kPrivateCodeHeader, kCode}, {"Authorization", player.authorization}};
    // Each write uses a new name, p0 to p39, so every accepted one adds an entry and the board's
    // count can be compared with `accepted` below.
    auto res = client.Post(kEntries.c_str(), headers, R"({"name":"p)" + std::to_string(i) + R"(","score":1})",
                           "application/json");
    ASSERT_TRUE(res);
    (res->status == 200 ? accepted : limited) += 1;
    if (res->status != 200) { EXPECT_EQ(res->status, 429); }
  }
  EXPECT_GE(accepted, 5);
  // The margin of two covers a loop that takes up to about two seconds on a slow machine.
  EXPECT_LE(accepted, 7);  // the burst, plus what refilled while the loop ran
  EXPECT_EQ(store().Count(kBoard), accepted);
  // Reads do not draw on the write allowance, so this one is answered although the address has
  // just been refused writes.
  auto top = client.Get(kTop.c_str());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->status, 200);
}

TEST_P(GameServerTest, LogHasOneLinePerRequestAndNoSecret) {
  // Declared outside the block so that the copied lines outlive the server, which is gone by the
  // time they are checked.
  std::vector<std::string> lines;
  {
    const TestPlayer player = AddTestPlayer(store(), kBoard);
    RunningServer server(TestConfig(), store());
    httplib::Client client("127.0.0.1", server.port());
    httplib::Headers headers{{kPrivateCodeHeader, kCode}, {"Authorization", player.authorization}};
    ASSERT_TRUE(client.Post(kEntries.c_str(), headers, R"({"name":"Ann","score":1})", "application/json"));
    ASSERT_TRUE(client.Get((kEntry + "Ann").c_str()));
    ASSERT_TRUE(client.Get("/verer/country-code.php"));
    // A request's line is written just after its answer is sent.
    for (int i = 0; i < 200 && server.lines().size() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    lines = server.lines();
  }
  // Exactly three, so a request logged twice fails here just like one whose line never came within
  // the wait of about a second.
  ASSERT_EQ(lines.size(), 3u);
  // Each line is written after its answer is sent, so they may come in any order.
  const auto logged = [&lines](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(logged("127.0.0.1 POST " + kEntries + " 200"));
  EXPECT_TRUE(logged("entry?name=Ann 200"));
  EXPECT_TRUE(logged("GET /verer/country-code.php 200"));
  for (const auto& line : lines) EXPECT_EQ(line.find(kCode), std::string::npos) << line;
}

// A client that starts a request and never finishes it is dropped after the read timeout, and
// others are served meanwhile.
TEST_P(GameServerTest, SlowClientIsDroppedAndOthersAreServed) {
  RunningServer server(TestConfig(), store());
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The head is whole and announces 100 body bytes, but only one follows, so the server is left
  // waiting for the other 99.
  const std::string partial = "POST " + kEntries + " HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
  ASSERT_EQ(send(fd, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));

  httplib::Client client("127.0.0.1", server.port());
  auto res = client.Get("/health");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);

  const auto started = std::chrono::steady_clock::now();
  char buffer[512];
  // The socket has no receive timeout, so this loop ends only when the server closes the
  // connection or the connection fails. Bytes that arrive before that are thrown away.
  while (recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
  const auto waited = std::chrono::steady_clock::now() - started;
  close(fd);
  EXPECT_LT(waited, std::chrono::seconds(3)) << "the slow client was held too long";
  // The single body byte that arrived must not have become an entry.
  EXPECT_EQ(store().Count(kBoard), 0);
}

TEST(GameServerStore, StoreDownGives503) {
  if (FindRedisServer().empty()) GTEST_SKIP() << "redis-server is not installed (scripts/setup.sh installs it)";
  // Declared before the store and the server, so it is destroyed after both of them.
  auto redis = std::make_unique<RedisProcess>();
  auto store = OpenRedisStore("127.0.0.1", redis->port());
  RunningServer server(TestConfig(), *store);
  httplib::Client client("127.0.0.1", server.port());
  // Redis goes away only after the server is running, so this covers losing a store in service,
  // not starting without one.
  redis->Stop();
  auto down = client.Get(kTop.c_str());
  ASSERT_TRUE(down);
  EXPECT_EQ(down->status, 503);
  EXPECT_EQ(down->body, ErrorBody("storage unavailable"));
  EXPECT_EQ(client.Get("/verer/country-code.php")->status, 200) << "other services keep serving";
  ASSERT_TRUE(redis->Restart());
  // The same store object is used after the restart and is not opened again, so it has to
  // reconnect by itself.
  EXPECT_EQ(client.Get(kTop.c_str())->status, 200);
}

}  // namespace
}  // namespace sv::server::testing

namespace sv::server::testing {
namespace {

// Lines of `text` holding `part`.
size_t LinesWith(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                           [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST_P(GameServerTest, HealthReadinessAndMetrics) {
  RunningServer server(TestConfig(), store());
  httplib::Client client("127.0.0.1", server.port());
  EXPECT_EQ(client.Get("/health")->body, "ok");
  auto ready = client.Get("/ready");
  EXPECT_EQ(ready->status, 200);
  EXPECT_EQ(ready->body, "ready");
  client.Get(kTop.c_str());
  client.Get(kTop.c_str());
  client.Get("/nowhere");
  const httplib::Headers code{{kPrivateCodeHeader, kCode}};
  // The body is 600 bytes against the limit of 512, so it is refused for its size before its
  // content matters.
  EXPECT_EQ(client.Post(kEntries.c_str(), code, std::string(600, ' '), "application/json")->status, 413);
  auto metrics = client.Get("/metrics");
  ASSERT_TRUE(metrics);
  EXPECT_EQ(metrics->get_header_value("Content-Type"), "text/plain; version=0.0.4");
  // Two health checks, two reads of the board and one unknown path make the 5 in the histogram;
  // the refused POST appears under body_size instead, and the /metrics request is not in its own
  // answer. Board codes are folded into {board} and unknown paths into "other". The newline after
  // each value makes the match exact, so 1 does not match 10.
  for (const char* line : {
           "# TYPE starvault_requests_total counter\n",
           "starvault_requests_total{route=\"/health\",status=\"200\"} 1\n",
           "starvault_requests_total{route=\"/ready\",status=\"200\"} 1\n",
           "starvault_requests_total{route=\"/leaderboard/v1/{board}/top\",status=\"200\"} 2\n",
           "starvault_requests_total{route=\"other\",status=\"404\"} 1\n",
           "# TYPE starvault_request_duration_seconds histogram\n",
           "starvault_request_duration_seconds_bucket{le=\"+Inf\"} 5\n",
           "starvault_request_duration_seconds_count 5\n",
           "starvault_store_errors_total 0\n",
           "starvault_refused_total{limit=\"body_size\"} 1\n",
           "starvault_refused_total{limit=\"write_rate\"} 0\n",
           "starvault_gated_connections 0\n",
       }) {
    EXPECT_NE(metrics->body.find(line), std::string::npos) << line << "\n" << metrics->body;
  }
  // The number of open connections is not fixed, so only the name is checked. The leading newline
  // ties it to the start of a line, which a "# TYPE" line would not match.
  EXPECT_NE(metrics->body.find("\nstarvault_open_connections "), std::string::npos) << metrics->body;
}

// Behind a trusted proxy the forwarded address is the client, for the write limit and the country;
// from anyone else the header changes nothing.
TEST_P(GameServerTest, ATrustedProxyNamesTheClientForLimitsAndCountry) {
  // At 0.001 writes per second the next one is due after about 1000 s, so nothing refills during
  // the test.
  ServerConfig config = TestConfig(0.001, 1);  // one write per address
  config.country.ranges = {{*ParseBlock("198.51.100.0/24"), "US"}};
  struct Row {
    const char* forwardedFor;  // nullptr: no header
    bool submit;               // else the country check
    int status;
    std::string answer;  // a part of it
  };
  const std::vector<Row> trusted = {
      {"198.51.100.7", true, 200, "\"improved\":true"},
      {"198.51.100.7", true, 429, "too many writes"},
      {"198.51.100.8", true, 200, "\"improved\":true"},
      {"198.51.100.7", false, 200, "US|0"},
      {nullptr, false, 200, "FR|1"},
  };
  const std::vector<Row> untrusted = {
      {"198.51.100.7", true, 200, "\"improved\":true"},
      {"198.51.100.8", true, 429, "too many writes"},
      {"198.51.100.7", false, 200, "FR|1"},
  };
  const TestPlayer player = AddTestPlayer(store(), kBoard);
  for (const bool trust : {true, false}) {
    SCOPED_TRACE(trust ? "trusted" : "not trusted");
    config.trustedProxies = trust ? std::vector<AddressBlock>{*ParseBlock("127.0.0.0/8")} : std::vector<AddressBlock>{};
    RunningServer server(config, store());
    httplib::Client client("127.0.0.1", server.port());
    int n = 0;
    for (const Row& row : trust ? trusted : untrusted) {
      httplib::Headers headers{{kPrivateCodeHeader, kCode}, {"Authorization", player.authorization}};
      if (row.forwardedFor) headers.emplace("X-Forwarded-For", row.forwardedFor);
      // The letter and the number make a new name for each row and pass, so an accepted write is a
      // first entry and "improved" is true.
      const std::string name = std::string(trust ? "T" : "U") + std::to_string(n++);
      auto res = row.submit ? client.Post(kEntries.c_str(), headers, R"({"name":")" + name + R"(","score":1})",
                                          "application/json")
                            : client.Get("/verer/country-code.php", headers);
      ASSERT_TRUE(res);
      EXPECT_EQ(res->status, row.status) << row.forwardedFor;
      EXPECT_NE(res->body.find(row.answer), std::string::npos) << res->body;
    }
    if (trust) {
      EXPECT_GT(LinesWith(server.lines(), " 198.51.100.7 POST "), 0u) << "the log names the client";
    }
  }
}

TEST(GameServerStore, AStoreDownIsNotReadyAndItsCauseIsLoggedOnce) {
  auto redis = std::make_unique<RedisProcess>();
  ASSERT_TRUE(redis->running()) << "redis-server is missing (scripts/setup.sh installs it)";
  auto store = OpenRedisStore("127.0.0.1", redis->port());
  RunningServer server(TestConfig(), *store);
  httplib::Client client("127.0.0.1", server.port());
  EXPECT_EQ(client.Get("/ready")->status, 200);
  redis->Stop();
  // Three failing reads and the /ready after them make the 4 store errors expected in the metrics,
  // yet the log may hold only one line for them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Get(kTop.c_str())->status, 503);
  auto ready = client.Get("/ready");
  EXPECT_EQ(ready->status, 503);
  // Compares the start only, because the cause that follows depends on how the connection failed.
  EXPECT_EQ(ready->body.rfind(R"({"error":"not ready: redis)", 0), 0u) << ready->body;
  EXPECT_EQ(client.Get("/health")->status, 200) << "the process itself is alive";
  EXPECT_NE(client.Get("/metrics")->body.find("starvault_store_errors_total 4\n"), std::string::npos);
  EXPECT_EQ(LinesWith(server.lines(), "storage unavailable: redis"), 1u) << "once, with its cause";
  ASSERT_TRUE(redis->Restart());
  EXPECT_EQ(client.Get("/ready")->status, 200);
  EXPECT_EQ(LinesWith(server.lines(), "storage answers again"), 1u);
}

TEST(GameServerStore, ServersSharingARedisShareTheWriteLimit) {
  RedisProcess redis;
  ASSERT_TRUE(redis.running()) << "redis-server is missing (scripts/setup.sh installs it)";
  auto storeA = OpenRedisStore("127.0.0.1", redis.port());
  auto storeB = OpenRedisStore("127.0.0.1", redis.port());
  // If each server counted alone, each would accept 10 of its 15 writes, 20 in all; a shared
  // allowance accepts 10 of the 30.
  const ServerConfig config = TestConfig(0.001, 10);
  RunningServer a(config, *storeA), b(config, *storeB);
  httplib::Client clientA("127.0.0.1", a.port()), clientB("127.0.0.1", b.port());
  // The player is added through storeA, but server b accepts it too, because both stores read the
  // same Redis.
  const httplib::Headers code{{kPrivateCodeHeader, kCode}, {"Authorization", AddTestPlayer(*storeA, kBoard).authorization}};
  int accepted = 0, limited = 0;
  for (int i = 0; i < 30; ++i) {
    auto res = (i % 2 ? clientA : clientB)
                   .Post(kEntries.c_str(), code, R"({"name":"S)" + std::to_string(i) + R"(","score":1})", "application/json");
    ASSERT_TRUE(res);
    (res->status == 200 ? accepted : limited) += 1;
  }
  EXPECT_EQ(accepted, 10) << "one burst for the address, whichever server it writes to";
  EXPECT_EQ(limited, 20);
  // A wrong code would give 403 if it were compared first. The 429 shows that the limit is applied
  // before the code is looked at.
  auto guess = clientA.Post(kEntries.c_str(), {{kPrivateCodeHeader, "Guessed-code_0123456789abcdefghijkl"}},
                            R"({"name":"G","score":1})", "application/json");
  EXPECT_EQ(guess->status, 429) << "codes cannot be guessed past the limit either";
}

TEST(GameServerStore, RedisWithAPasswordAndADatabase) {
  const std::string password = "test-redis-password-4711";
  RedisProcess redis(0, password);
  ASSERT_TRUE(redis.running()) << "redis-server is missing (scripts/setup.sh installs it)";
  struct Case {
    const char* name;
    std::string password;
    int status;
    const char* logged;  // the cause, logged once; nullptr: nothing
  };
  // Added through a temporary store that has the right password, since the stores of the first two
  // cases cannot write. It goes to database 5, where the last case looks for it.
  const TestPlayer player =
      AddTestPlayer(*OpenRedisStore(RedisTarget{"127.0.0.1", redis.port(), "", password, 5}), kBoard);
  const std::vector<Case> cases = {
      {"no password", "", 503, "NOAUTH"},
      {"a wrong password", "not-the-password-0815", 503, "WRONGPASS"},
      {"the password", password, 200, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = OpenRedisStore(RedisTarget{"127.0.0.1", redis.port(), "", c.password, 5});
    EXPECT_EQ(store->Describe().find(password), std::string::npos);
    RunningServer server(TestConfig(), *store);
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Headers code{{kPrivateCodeHeader, kCode}, {"Authorization", player.authorization}};
    // Two writes and the /ready below fail in the first two cases, while the cause must be logged
    // once. With the right password the second write improves nothing but still answers 200.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(client.Post(kEntries.c_str(), code, R"({"name":"Ann","score":5})", "application/json")->status, c.status);
    }
    EXPECT_EQ(client.Get("/ready")->status, c.status);
    const auto lines = server.lines();
    if (c.logged) { EXPECT_EQ(LinesWith(lines, c.logged), 1u); }
    EXPECT_EQ(LinesWith(lines, "storage unavailable"), c.logged ? 1u : 0u);
    for (const std::string& secret : {password, std::string("not-the-password-0815")}) {
      EXPECT_EQ(LinesWith(lines, secret), 0u) << "a password was logged";
    }
  }
  // The board went to database 5, under its hash tag; database 0 stayed empty.
  redisContext* c = redisConnect("127.0.0.1", redis.port());
  ASSERT_TRUE(c && !c->err);
  // Returns -1 for a missing reply or one of another type, so an error such as a refused login
  // cannot pass for a count of 0. hiredis treats the command as a format string and splits it at
  // spaces, so it must hold no percent sign and no argument with a space.
  const auto integer = [c](const std::string& command) {
    auto* reply = static_cast<redisReply*>(redisCommand(c, command.c_str()));
    const long long value = reply && reply->type == REDIS_REPLY_INTEGER ? reply->integer : -1;
    if (reply) freeReplyObject(reply);
    return value;
  };
  // Must come before the queries, as this Redis refuses them without a login. A new connection
  // starts in database 0, so the DBSIZE that follows counts that one until SELECT changes it.
  freeReplyObject(redisCommand(c, ("AUTH " + password).c_str()));
  EXPECT_EQ(integer("DBSIZE"), 0);
  freeReplyObject(redisCommand(c, "SELECT 5"));
  // The braces are part of the key. Redis Cluster hashes only the text between them, so both keys
  // of a board fall into the same slot.
  EXPECT_EQ(integer(std::string("EXISTS starvault:{") + kBoard + "}:rank"), 1);
  EXPECT_EQ(integer(std::string("EXISTS starvault:{") + kBoard + "}:entry"), 1);
  redisFree(c);
}

}  // namespace
}  // namespace sv::server::testing
