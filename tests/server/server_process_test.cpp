// The real program: clean SIGTERM shutdown, and a kill -9 during concurrent submits that loses no
// acknowledged submit.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "redis_process.h"
#include "starvault_version.h"
#include "server/redis_store.h"
#include "server/sqlite_store.h"
#include "server_process.h"
#include "store_kinds.h"
#include "test_players.h"

namespace sv::server::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBoard = "00112233445566778899aabb";
// Passed to the server through TEST_BOARD_CODE and sent by the writers as X-Private-Code; the two
// must match for submits to be accepted.
const std::string kCode = "kill-test-code-0123456789abcdefghij";

// A configuration with one board whose code comes from the environment and no write limit.
fs::path WriteConfig(const fs::path& dir) {
  const fs::path file = dir / "config.json";
  std::ofstream(file) << R"({"boards": [{"publicCode": ")" << kBoard
                      << R"(", "privateCode": {"env": "TEST_BOARD_CODE"}}],
      "limits": {"writesPerSecond": 1000000, "writeBurst": 1000000, "threads": 8}})";
  return file;
}

// Points the program at the data that the fixture's OpenAnother reads, so a test can inspect what
// the server saved. WriteConfig must have put config.json into dir first. redis is used only for
// the Redis kind and may be null for SQLite.
std::vector<std::string> StoreArgs(StoreKind kind, const fs::path& dir, const RedisProcess* redis) {
  std::vector<std::string> args{"--data", dir.string(), "--config", (dir / "config.json").string()};
  if (kind == StoreKind::Redis) {
    args.push_back("--redis");
    args.push_back("127.0.0.1:" + std::to_string(redis->port()));
  }
  return args;
}

using ServerProcessTest = StoreTest;
SV_BOTH_STORES(ServerProcessTest);

TEST_P(ServerProcessTest, SigtermStopsCleanly) {
  Close();  // the server process opens the data
  WriteConfig(dir());
  ServerProcess server(StoreArgs(GetParam(), dir(), redis()), {{"TEST_BOARD_CODE", kCode}}, dir() / "server.log");
  ASSERT_TRUE(server.listening()) << server.Log();
  httplib::Client client("127.0.0.1", server.port());
  ASSERT_EQ(client.Get("/health")->status, 200);
  const int status = server.SignalAndWait(SIGTERM);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << server.Log();
  EXPECT_NE(server.Log().find("stopped"), std::string::npos) << server.Log();
  EXPECT_EQ(server.Log().find(kCode), std::string::npos) << "the private code must never be logged";
}

TEST_P(ServerProcessTest, KillDuringConcurrentSubmitsKeepsEveryAcknowledgedOne) {
  const TestPlayer player = AddTestPlayer(store(), kBoard);
  Close();  // the server process opens the data
  WriteConfig(dir());
  std::vector<std::pair<std::string, int64_t>> acknowledged;
  std::mutex mutex;
  {
    ServerProcess server(StoreArgs(GetParam(), dir(), redis()), {{"TEST_BOARD_CODE", kCode}}, dir() / "server.log");
    ASSERT_TRUE(server.listening()) << server.Log();
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < 6; ++w) {
      writers.emplace_back([&, w] {
        httplib::Client client("127.0.0.1", server.port());
        client.set_connection_timeout(1, 0);
        client.set_read_timeout(2, 0);
        const httplib::Headers headers{{"X-Private-Code", kCode}, {"Authorization", player.authorization}};
        for (int i = 0; !stop; ++i) {
          const std::string name = "w" + std::to_string(w) + "-" + std::to_string(i);
          const int64_t score = (w * 7919 + i * 104729) % 2147483647;
          auto res = client.Post(("/leaderboard/v1/" + std::string(kBoard) + "/entries").c_str(), headers,
                                 R"({"name":")" + name + R"(","score":)" + std::to_string(score) + "}",
                                 "application/json");
          if (!res) return;  // the server is gone
          if (res->status == 200) {
            std::lock_guard lock(mutex);
            acknowledged.emplace_back(name, score);
          }
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    server.SignalAndWait(SIGKILL);
    stop = true;
    for (auto& t : writers) t.join();
  }
  ASSERT_GT(acknowledged.size(), 50u) << "too few submits went through to test anything";
  auto store = OpenAnother();  // what a restarted server would open
  for (const auto& [name, score] : acknowledged) {
    auto found = store->Find(kBoard, name);
    ASSERT_TRUE(found.has_value()) << name << " was acknowledged but is not on the board";
    EXPECT_EQ(found->entry.score, score) << name;
  }
  const int64_t stored = store->Count(kBoard);
  EXPECT_GE(stored, static_cast<int64_t>(acknowledged.size()));
  store.reset();
  // A restarted server serves the same board.
  ServerProcess again(StoreArgs(GetParam(), dir(), redis()), {{"TEST_BOARD_CODE", kCode}}, dir() / "server2.log");
  ASSERT_TRUE(again.listening()) << again.Log();
  httplib::Client client("127.0.0.1", again.port());
  auto count = client.Get(("/leaderboard/v1/" + std::string(kBoard) + "/count").c_str());
  ASSERT_TRUE(count);
  EXPECT_EQ(count->body, "{\"count\":" + std::to_string(stored) + "}");
}

// Runs the program with `args` (each quoted for the shell); its exit status and what it printed.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args) {
  std::string command = STARVAULT_SERVER_BINARY;
  for (const std::string& a : args) command += " '" + a + "'";
  FILE* out = popen((command + " 2>&1").c_str(), "r");
  std::string text;
  char buffer[512];
  while (out && fgets(buffer, sizeof buffer, out)) text += buffer;
  const int status = out ? pclose(out) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// `starvault-server admin …` on the store itself, in order: each row sees the rows before it.
TEST_P(ServerProcessTest, TheAdminCommandModeratesTheStoreDirectly) {
  const TestPlayer eve = AddTestPlayer(store(), kBoard);
  store().Submit(kBoard, {"Eve", 90, 0, "", 1, eve.id});
  store().Submit(kBoard, {"Old <b>", 40, 0, "", 1, ""});  // planted past the name rules
  Close();
  struct Row {
    std::vector<std::string> args;
    int exitCode;
    std::string printed;  // a part of it
  };
  const std::vector<Row> rows = {
      {{"list", kBoard}, 0, "1\tEve\t90\t" + eve.id + "\n2\tOld <b>\t40\t(no owner)\n"},
      {{"ban", kBoard, eve.id}, 0, "ban " + eve.id + ": entries hidden: 1"},
      {{"list", kBoard}, 0, "-\tEve\t90\t" + eve.id + "\thidden (owner banned)\n1\tOld <b>"},
      {{"delete", kBoard, "Old <b>"}, 0, "deleted \"Old <b>\": removed: score 40, owner none"},
      {{"delete", kBoard, "Old <b>"}, 1, "has no entry"},
      {{"unban", kBoard, eve.id}, 0, "entries shown: 1"},
      {{"ban", kBoard, std::string(24, 'e')}, 1, "has no player"},
      {{"ban", kBoard, "Eve"}, 2, "a player id is 24 lower-case hex characters"},
      {{"ban", kBoard}, 2, "admin ban needs a player id"},
      {{"list", "nope"}, 2, "a board is 24 lower-case hex characters"},
      {{"purge", kBoard}, 2, "purge"},
      {{"audit", kBoard}, 0, " local unban " + eve.id + " unbanned, entries shown: 1\n"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args{"admin"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    for (const std::string& a : StoreArgs(GetParam(), dir(), redis())) args.push_back(a);
    SCOPED_TRACE(row.args[0]);
    const auto [exitCode, printed] = RunProgram(args);
    EXPECT_EQ(exitCode, row.exitCode) << printed;
    EXPECT_NE(printed.find(row.printed), std::string::npos) << printed;
  }
  Reopen();
  const std::vector<AuditRecord> audit = store().AuditTrail(kBoard, 10);
  ASSERT_EQ(audit.size(), 3u);
  for (const AuditRecord& row : audit) EXPECT_EQ(row.address, "local");
  EXPECT_EQ(audit[2].change, "banned, entries hidden: 1");
  EXPECT_EQ(store().Find(kBoard, "Eve")->position, 1);
}

TEST(ServerProgram, BadCommandLinesAndConfigsExitWithAReason) {
  const fs::path dir = fs::temp_directory_path() / ("sv-program-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "bad.json") << R"({"limits": {"threads": -1}})";
  struct Row {
    std::vector<std::string> args;
    std::string said;
  };
  const Row rows[] = {
      {{"--redis", "nocolon"}, "--redis needs redis://"},
      {{"--redis", "redis://h", "--redis-password-file", (dir / "missing").string()}, "cannot be read"},
      {{"--port", "70000"}, "--port"},
      {{"--config", (dir / "missing.json").string()}, "cannot be read"},
      {{"--config", (dir / "bad.json").string(), "--data", dir.string()}, "limits.threads"},
  };
  for (const Row& row : rows) {
    ServerProcess server(row.args, {}, dir / "log.txt");
    EXPECT_FALSE(server.listening());
    EXPECT_NE(server.Log().find(row.said), std::string::npos) << server.Log();
    fs::remove(dir / "log.txt");
  }
  fs::remove_all(dir);
}

TEST(ServerProgram, ASecondServerOnAPortInUseExitsNamingIt) {
  const fs::path dir = fs::temp_directory_path() / ("sv-two-" + std::to_string(getpid()));
  fs::create_directories(dir / "second");
  WriteConfig(dir);
  const std::vector<std::string> config{"--config", (dir / "config.json").string()};
  ServerProcess first({"--data", dir.string(), config[0], config[1]}, {}, dir / "first.log");
  ASSERT_TRUE(first.listening()) << first.Log();
  const std::string port = std::to_string(first.port());
  ServerProcess second({"--port", port, "--data", (dir / "second").string(), config[0], config[1]}, {},
                       dir / "second.log");
  EXPECT_FALSE(second.listening());
  const int status = second.SignalAndWait(0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(second.Log().find("cannot listen on port " + port), std::string::npos) << second.Log();
  httplib::Client client("127.0.0.1", first.port());
  EXPECT_EQ(client.Get("/health")->status, 200) << "the first one serves on";
  first.SignalAndWait(SIGTERM);
  fs::remove_all(dir);
}

TEST(ServerProgram, TheLogFileIsReopenedOnSighup) {
  const fs::path dir = fs::temp_directory_path() / ("sv-log-" + std::to_string(getpid()));
  fs::create_directories(dir);
  WriteConfig(dir);
  const fs::path log = dir / "server.log";
  ServerProcess server({"--data", dir.string(), "--config", (dir / "config.json").string(), "--log", log.string()},
                       {}, dir / "stderr.log");
  ASSERT_TRUE(server.listening()) << server.Log();
  const auto text = [](const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // A request's line is written just after its answer.
  const auto awaitLine = [&](const fs::path& file, const std::string& part) {
    for (int i = 0; i < 200 && text(file).find(part) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  httplib::Client client("127.0.0.1", server.port());
  ASSERT_EQ(client.Get("/health?before")->status, 200);
  awaitLine(log, "GET /health?before");
  fs::rename(log, dir / "server.log.1");  // as a log rotation does
  server.Signal(SIGHUP);
  awaitLine(log, "log reopened on SIGHUP");
  ASSERT_EQ(client.Get("/health?after")->status, 200);
  awaitLine(log, "GET /health?after");
  const std::string rotated = text(dir / "server.log.1"), fresh = text(log);
  EXPECT_NE(rotated.find("GET /health?before"), std::string::npos) << rotated;
  EXPECT_EQ(rotated.find("GET /health?after"), std::string::npos) << rotated;
  EXPECT_NE(fresh.find("log reopened on SIGHUP"), std::string::npos) << fresh;
  EXPECT_NE(fresh.find("GET /health?after"), std::string::npos) << fresh;
  EXPECT_EQ(server.SignalAndWait(SIGTERM), 0) << "SIGHUP does not stop it";
  fs::remove_all(dir);
}

TEST(ServerProgram, VersionIsTheProjectVersion) {
  FILE* out = popen(STARVAULT_SERVER_BINARY " --version", "r");
  ASSERT_NE(out, nullptr);
  char line[128] = {};
  ASSERT_NE(fgets(line, sizeof line, out), nullptr);
  EXPECT_EQ(pclose(out), 0);
  EXPECT_EQ(std::string(line), std::string("starvault-server ") + sv::kStarvaultVersion + "\n");
}

}  // namespace
}  // namespace sv::server::testing
