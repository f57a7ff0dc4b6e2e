#pragma once
// The command line of starvault-server:
//   starvault-server [--port N] [--bind ADDR] [--data DIR] [--redis HOST:PORT] [--config FILE]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sv::server {

struct ServerOptions {
  int port = 8787;                     // 0 picks a free port
  std::string bind = "127.0.0.1";      // loopback unless told otherwise
  std::filesystem::path dataDir;       // the SQLite file and private code files
  std::string redisHost;               // empty: SQLite
  int redisPort = 0;
  std::filesystem::path configFile;
};

// The configuration when --config is not given: an operator's /etc/starvault-server/config.json,
// else the default installed as share/starvault-server/config.json beside `program`.
std::filesystem::path DefaultServerConfig(const std::filesystem::path& program);

// The server's data folder when none is given: $XDG_DATA_HOME/starvault-server, else
// ~/.local/share/starvault-server.
std::filesystem::path DefaultServerDataDir();

// Parses `args` (without the program name). Returns nullopt and sets `message` (help or error);
// `exitCode` is 0 for --help, 2 for a bad command line.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode);

}  // namespace sv::server
