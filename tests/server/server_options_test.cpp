// The command line: Redis addresses with their password, database and port, and the password from
// a file or the environment.
#include "server/server_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace sv::server::testing {
namespace {

TEST(ServerOptions, RedisAddresses) {
  struct Case {
    std::string text;
    bool valid;
    RedisTarget target;
  };
  const std::vector<Case> cases = {
      {"127.0.0.1:6380", true, {"127.0.0.1", 6380, "", "", 0}},
      {"redis://cache.internal", true, {"cache.internal", 6379, "", "", 0}},
      {"redis://cache.internal:7000/3", true, {"cache.internal", 7000, "", "", 3}},
      {"redis://:s%40cret@10.0.0.5/1", true, {"10.0.0.5", 6379, "", "s@cret", 1}},
      {"redis://game:pass:word@10.0.0.5:6390", true, {"10.0.0.5", 6390, "game", "pass:word", 0}},
      {"redis://[::1]:6381/2", true, {"::1", 6381, "", "", 2}},
      {"redis://[::1]", true, {"::1", 6379, "", "", 0}},
      {"nocolon", false, {}},
      {"redis://host:0", false, {}},
      {"redis://host:99999", false, {}},
      {"redis://host/x", false, {}},
      {"redis://host/-1", false, {}},
      {"redis://:bad%zz@host", false, {}},
      {"redis://[::1", false, {}},
      {"redis://", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto target = ParseRedisAddress(c.text, error);
    ASSERT_EQ(target.has_value(), c.valid) << error;
    if (!c.valid) {
      EXPECT_NE(error.find("--redis needs"), std::string::npos);
      continue;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(target->host, c.target.host);
    EXPECT_EQ(target->port, c.target.port);
    EXPECT_EQ(target->user, c.target.user);
    EXPECT_EQ(target->password, c.target.password);
    EXPECT_EQ(target->database, c.target.database);
  }
  std::string error;
  ParseRedisAddress("redis://:hunter2@host/x", error);
  EXPECT_EQ(error.find("hunter2"), std::string::npos) << "a bad address with a password is not shown: " << error;
}

TEST(ServerOptions, TheRedisPasswordComesFromTheFileThenTheEnvironmentThenTheAddress) {
  const std::string file = ::testing::TempDir() + "redis-password-" + std::to_string(getpid());
  std::ofstream(file) << "from-file\n";
  const auto environment = [](const std::string& name) -> std::optional<std::string> {
    if (name == "STARVAULT_REDIS_PASSWORD") return "from-environment";
    return std::nullopt;
  };
  const auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  struct Case {
    std::vector<std::string> args;
    bool withEnvironment;
    std::string password;
  };
  const std::vector<Case> cases = {
      {{"--redis", "redis://:from-address@h", "--redis-password-file", file}, true, "from-file"},
      {{"--redis", "redis://:from-address@h"}, true, "from-environment"},
      {{"--redis", "redis://:from-address@h"}, false, "from-address"},
      {{"--redis", "h:6379"}, false, ""},
  };
  for (const Case& c : cases) {
    std::string message;
    int exitCode = -1;
    const auto options = ParseServerOptions(c.args, message, exitCode, c.withEnvironment ? environment : none);
    ASSERT_TRUE(options && options->redis) << message;
    EXPECT_EQ(options->redis->password, c.password) << c.args[1];
  }
  std::remove(file.c_str());
}

// The admin token comes from its file, else the environment; one too short is refused unshown.
TEST(ServerOptions, TheAdminTokenComesFromTheFileThenTheEnvironment) {
  const std::string file = ::testing::TempDir() + "admin-token-" + std::to_string(getpid());
  const std::string fromFile(40, 'f'), fromEnvironment(40, 'e');
  std::ofstream(file) << fromFile << "\n";
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> environment;
    std::string token;  // "" for none
    int exitCode;       // -1: parsed
  };
  const std::vector<Case> cases = {
      {{"--admin-token-file", file}, fromEnvironment, fromFile, -1},
      {{}, fromEnvironment, fromEnvironment, -1},
      {{}, std::nullopt, "", -1},
      {{}, "", "", -1},
      {{}, "short-admin-token", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? c.environment.value_or("(none)") : c.args[0]);
    const auto environment = [&c](const std::string& name) -> std::optional<std::string> {
      return name == "STARVAULT_ADMIN_TOKEN" ? c.environment : std::nullopt;
    };
    std::string message;
    int exitCode = -1;
    const auto options = ParseServerOptions(c.args, message, exitCode, environment);
    EXPECT_EQ(exitCode, c.exitCode);
    if (c.exitCode != -1) {
      EXPECT_FALSE(options);
      EXPECT_NE(message.find("at least 32 characters"), std::string::npos) << message;
      EXPECT_EQ(message.find("short-admin-token"), std::string::npos) << "the token is never shown";
      continue;
    }
    ASSERT_TRUE(options) << message;
    EXPECT_EQ(options->adminToken, c.token);
  }
  std::remove(file.c_str());
}

TEST(ServerOptions, AdminCommands) {
  const std::string board = "00112233445566778899aabb";
  const std::string id(24, 'a');
  struct Case {
    std::vector<std::string> args;
    std::optional<AdminCommand> command;  // nothing: refused with exit code 2
  };
  const std::vector<Case> cases = {
      {{"admin", "list", board}, AdminCommand{"list", board, "", 100}},
      {{"admin", "audit", board, "--count", "5"}, AdminCommand{"audit", board, "", 5}},
      {{"admin", "ban", board, id, "--data", "/tmp/x"}, AdminCommand{"ban", board, id, 100}},
      {{"--data", "/tmp/x", "admin", "delete", board, "Ann Lee"}, AdminCommand{"delete", board, "Ann Lee", 100}},
      {{"admin", "unban", board}, std::nullopt},
      {{"admin", "purge", board}, std::nullopt},
      {{"admin"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    std::string message;
    int exitCode = -1;
    const auto options = ParseServerOptions(c.args, message, exitCode);
    if (!c.command) {
      EXPECT_FALSE(options);
      EXPECT_EQ(exitCode, 2);
      continue;
    }
    ASSERT_TRUE(options && options->admin) << message;
    EXPECT_EQ(options->admin->action, c.command->action);
    EXPECT_EQ(options->admin->board, c.command->board);
    EXPECT_EQ(options->admin->target, c.command->target);
    EXPECT_EQ(options->admin->count, c.command->count);
    if (c.args.size() > 4 && c.args[3] == id) { EXPECT_EQ(options->dataDir, "/tmp/x"); }
  }
  std::string message;
  int exitCode = -1;
  EXPECT_FALSE(ParseServerOptions({}, message, exitCode)->admin) << "no subcommand: serve";
}

}  // namespace
}  // namespace sv::server::testing
