#pragma once
// The command line of starvault-server:
//   starvault-server [--port N] [--bind ADDR] [--data DIR] [--config FILE] [--log FILE]
//                    [--redis redis://[USER:PASSWORD@]HOST[:PORT][/DB] [--redis-password-file FILE]]
//                    [--admin-token-file FILE] [--version]
//   starvault-server admin list|audit|delete|ban|unban BOARD [NAME|PLAYER] [--data DIR] [--redis ...]
// The Redis password is taken from --redis-password-file, else the environment variable
// STARVAULT_REDIS_PASSWORD, else the address. The admin token is taken from --admin-token-file,
// else STARVAULT_ADMIN_TOKEN; never from the configuration file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/admin_command.h"
#include "server/redis_store.h"
#include "server/server_config.h"

namespace sv::server {

struct ServerOptions {
  int port = 8787;                     // 0 picks a free port
  std::string bind = "127.0.0.1";      // loopback unless told otherwise
  std::filesystem::path dataDir;       // the SQLite file and private code files
  std::optional<RedisTarget> redis;    // nothing: SQLite
  std::filesystem::path configFile;
  std::filesystem::path logFile;       // empty: the log goes to stderr
  std::string adminToken;              // empty: the admin routes answer 404; never logged
  std::optional<AdminCommand> admin;   // set: run this moderation on the store and exit
};

// "redis://[USER:PASSWORD@]HOST[:PORT][/DB]" (user and password %-encoded; an IPv6 host in
// brackets), or "HOST:PORT". Nothing, with the reason in `error`, when it is neither.
std::optional<RedisTarget> ParseRedisAddress(const std::string& text, std::string& error);

// The configuration when --config is not given: an operator's /etc/starvault-server/config.json,
// else the default installed as share/starvault-server/config.json beside `program`.
std::filesystem::path DefaultServerConfig(const std::filesystem::path& program);

// The server's data folder when none is given: $XDG_DATA_HOME/starvault-server, else
// ~/.local/share/starvault-server.
std::filesystem::path DefaultServerDataDir();

// Parses `args` (without the program name). Returns nullopt and sets `message` (help, version or
// error); `exitCode` is 0 for --help and --version, 2 for a bad command line.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode, const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace sv::server
