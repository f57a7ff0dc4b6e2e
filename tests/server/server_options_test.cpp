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

}  // namespace
}  // namespace sv::server::testing
