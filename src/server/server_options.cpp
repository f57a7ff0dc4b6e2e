#include "server/server_options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/install_layout.h"

namespace sv::server {
namespace {

bool ParsePort(const std::string& text, int& port) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  return ec == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536;
}

}  // namespace

std::filesystem::path DefaultServerConfig(const std::filesystem::path& program) {
  const std::filesystem::path operatorFile = "/etc/starvault-server/config.json";
  std::error_code error;
  if (std::filesystem::is_regular_file(operatorFile, error)) return operatorFile;
  return ShareFolderBeside(program, "starvault-server") / "config.json";
}

std::filesystem::path DefaultServerDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "starvault-server";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "starvault-server";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode) {
  ServerOptions options;
  options.configFile = DefaultServerConfig(RunningProgram());
  std::string data, redis, config = options.configFile.string();
  CLI::App app("The Starvault backend: remote ad settings, country check and leaderboard", "starvault-server");
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one (default 8787)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--bind", options.bind, "address to listen on (default 127.0.0.1)");
  app.add_option("--data", data, "data folder (default $XDG_DATA_HOME/starvault-server)");
  app.add_option("--redis", redis, "keep the leaderboard in Redis at HOST:PORT instead of SQLite");
  app.add_option("--config", config, "configuration file (default: /etc/starvault-server/config.json, else share/starvault-server/config.json beside the program)");
  std::vector<const char*> argv{"starvault-server"};
  for (const auto& a : args) argv.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    message = app.help();
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    message = e.what();
    exitCode = 2;
    return std::nullopt;
  }
  options.dataDir = data.empty() ? DefaultServerDataDir() : std::filesystem::path(data);
  options.configFile = config;
  if (!redis.empty()) {
    const size_t colon = redis.rfind(':');
    if (colon == std::string::npos || colon == 0 || !ParsePort(redis.substr(colon + 1), options.redisPort)) {
      message = "--redis needs HOST:PORT, not " + redis;
      exitCode = 2;
      return std::nullopt;
    }
    options.redisHost = redis.substr(0, colon);
  }
  return options;
}

}  // namespace sv::server
