/*
 * Builds a ServerOptions from the command line, the environment and secret files, or stops with a
 * message and an exit code. ParseServerOptions lets CLI11 fill option fields and local strings,
 * then settles version, admin command, admin token, paths and Redis target in that order.
 * ParseRedisAddress takes an address apart with the small parsers above it, which report failure
 * through their return value. An unreadable secret file is different: it leaves ParseServerOptions
 * as a ConfigError.
 */
#include "server/server_options.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include <CLI/CLI.hpp>

#include "platform/install_layout.h"
#include "server/admin_api.h"
#include "starvault_version.h"

namespace sv::server {
namespace {

// The whole text must be a number, so "6379x" and an empty text fail. `value` can be changed even
// when the result is false: 70000 is stored before the range check turns it down.
bool ParseNumber(std::string_view text, int& value, int low, int high) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Undoes %XX escapes; nothing when one is broken.
bool ParseHex(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return ec == std::errc() && end == text.data() + text.size() && text.size() == 2;
}

// "a%3Ab" becomes "a:b", which lets a user or password hold characters that would otherwise split
// the address. A '%' with fewer than two characters after it fails the whole text.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    int byte = 0;
    if (i + 3 > text.size() || !ParseHex(text.substr(i + 1, 2), byte)) return std::nullopt;
    out += static_cast<char>(byte);
    // Skips the two digits; the loop's own step skips the '%'.
    i += 2;
  }
  return out;
}

// "HOST[:PORT]" with an IPv6 host in brackets.
bool ParseHostPort(std::string_view text, RedisTarget& target) {
  // Stays in force when the text names no port: "[::1]" gives host "::1" and port 6379,
  // "[::1]:6380" gives port 6380. A colon with nothing after it replaces it with an empty text,
  // which ParseNumber refuses.
  std::string_view port = "6379";
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    target.host = std::string(text.substr(1, close - 1));
    const std::string_view after = text.substr(close + 1);
    if (!after.empty() && after.front() != ':') return false;
    if (!after.empty()) port = after.substr(1);
  } else {
    // The first colon ends the host, so an IPv6 address without brackets fails: "fe80::1" would
    // leave ":1" as the port.
    const size_t colon = text.find(':');
    target.host = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) port = text.substr(colon + 1);
  }
  return !target.host.empty() && ParseNumber(port, target.port, 1, 65535);
}

// Trailing line ends are dropped because editors and echo add them, and they would otherwise
// become part of the secret. Spaces are kept.
std::string ReadSecretFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ConfigError(file.string() + ": cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::optional<RedisTarget> ParseRedisAddress(const std::string& text, std::string& error) {
  constexpr std::string_view kScheme = "redis://";
  // The error text is set before any parsing, so each failing return below can leave at once; both
  // successful returns clear it.
  RedisTarget target;
  // The address is shown back only when it holds no password.
  error = "--redis needs redis://[USER:PASSWORD@]HOST[:PORT][/DB] or HOST:PORT, not " +
          (text.find('@') == std::string::npos ? text : std::string("that address"));
  if (text.rfind(kScheme, 0) != 0) {
    // Without the scheme a colon is required, so a bare "localhost" is refused.
    if (text.find(':') == std::string::npos || !ParseHostPort(text, target)) return std::nullopt;
    error.clear();
    return target;
  }
  std::string_view rest = std::string_view(text).substr(kScheme.size());
  // Credentials are cut off at the last '@' before the slash and port are looked for, so a '/' or
  // ':' in a password cannot be taken for the database or the port. Without a colon, all of it is
  // the user and the password stays empty.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) {
    const std::string_view credentials = rest.substr(0, at);
    const size_t colon = credentials.find(':');
    auto user = Unescape(credentials.substr(0, colon));
    auto password = Unescape(colon == std::string_view::npos ? "" : credentials.substr(colon + 1));
    if (!user || !password) return std::nullopt;
    target.user = *user;
    target.password = *password;
    rest = rest.substr(at + 1);
  }
  const size_t slash = rest.find('/');
  if (slash != std::string_view::npos && !ParseNumber(rest.substr(slash + 1), target.database, 0, 1 << 20)) {
    return std::nullopt;
  }
  if (!ParseHostPort(rest.substr(0, slash), target)) return std::nullopt;
  error.clear();
  return target;
}

std::filesystem::path DefaultServerConfig(const std::filesystem::path& program) {
  const std::filesystem::path operatorFile = "/etc/starvault-server/config.json";
  // With an error code the check does not throw, so an operator file that is missing or cannot be
  // examined leads to the installed default.
  std::error_code error;
  if (std::filesystem::is_regular_file(operatorFile, error)) return operatorFile;
  return ShareFolderBeside(program, "starvault-server") / "config.json";
}

std::filesystem::path DefaultServerDataDir() {
  // A variable that is set but empty counts as unset, here and for HOME below. Without either, the
  // folder lies under the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "starvault-server";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "starvault-server";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                int& exitCode, const EnvironmentLookup& environment) {
  ServerOptions options;
  options.configFile = DefaultServerConfig(RunningProgram());
  // `config` starts as the default path, so it keeps that value when --config is absent.
  std::string data, redis, redisPasswordFile, log, config = options.configFile.string();
  CLI::App app("The Starvault backend: remote ad settings, country check and leaderboard", "starvault-server");
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one (default 8787)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--bind", options.bind, "address to listen on (default 127.0.0.1)");
  app.add_option("--data", data, "data folder (default $XDG_DATA_HOME/starvault-server)");
  app.add_option("--redis", redis,
                 "keep the leaderboard in Redis instead of SQLite: redis://[USER:PASSWORD@]HOST[:PORT][/DB] or HOST:PORT");
  app.add_option("--redis-password-file", redisPasswordFile,
                 "the Redis password, from this file (else $STARVAULT_REDIS_PASSWORD, else the address)");
  app.add_option("--log", log, "write the log to this file (reopened on SIGHUP) instead of stderr");
  std::string adminTokenFile;
  app.add_option("--admin-token-file", adminTokenFile,
                 "the admin token for the moderation routes, from this file (else $STARVAULT_ADMIN_TOKEN)");
  AdminCommand admin;
  CLI::App* adminApp = app.add_subcommand("admin", "moderate the store directly: list, audit, delete, ban, unban");
  adminApp->add_option("action", admin.action, "list, audit, delete, ban or unban")
      ->required()
      ->check(CLI::IsMember({"list", "audit", "delete", "ban", "unban"}));
  adminApp->add_option("board", admin.board, "the board's public code")->required();
  adminApp->add_option("target", admin.target, "the entry's name (delete) or the player's id (ban, unban)");
  adminApp->add_option("--count", admin.count, "rows that list and audit show (default 100)")->check(CLI::Range(1, 1'000'000));
  // Lets options of the main program follow the subcommand, as in "admin list BOARD --data DIR".
  adminApp->fallthrough();
  bool version = false;
  app.add_flag("--version", version, "print the version and exit");
  app.add_option("--config", config, "configuration file (default: /etc/starvault-server/config.json, else share/starvault-server/config.json beside the program)");
  // CLI11 expects the program name first, which `args` lacks. The other pointers borrow from
  // `args`, which outlives the parse.
  std::vector<const char*> argv{"starvault-server"};
  for (const auto& a : args) argv.push_back(a.c_str());
  try {
    // A help request is also a ParseError in CLI11, so it has to be caught first to end with 0 and
    // not 2.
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
  if (version) {
    message = std::string("starvault-server ") + kStarvaultVersion;
    exitCode = 0;
    return std::nullopt;
  }
  if (adminApp->parsed()) {
    // The parser treats the target as optional because list and audit take none; the other three
    // actions are held to it here.
    if (admin.target.empty() && admin.action != "list" && admin.action != "audit") {
      message = "admin " + admin.action + " needs " + (admin.action == "delete" ? "a name" : "a player id");
      exitCode = 2;
      return std::nullopt;
    }
    options.admin = admin;
  }
  // A given file settles the token, and the environment is then not consulted. The length check
  // below also applies when an admin command is run; an empty token passes it.
  if (!adminTokenFile.empty()) {
    options.adminToken = ReadSecretFile(adminTokenFile);
  } else if (auto fromEnvironment = environment("STARVAULT_ADMIN_TOKEN")) {
    options.adminToken = *fromEnvironment;
  }
  if (!options.adminToken.empty() && options.adminToken.size() < kMinAdminTokenLength) {
    // The value itself is never shown.
    message = "the admin token must be at least " + std::to_string(kMinAdminTokenLength) + " characters";
    exitCode = 2;
    return std::nullopt;
  }
  options.dataDir = data.empty() ? DefaultServerDataDir() : std::filesystem::path(data);
  options.configFile = config;
  options.logFile = log;
  if (!redis.empty()) {
    options.redis = ParseRedisAddress(redis, message);
    if (!options.redis) {
      exitCode = 2;
      return std::nullopt;
    }
    // Runs after the address is parsed, so a password from the file or a non-empty variable
    // replaces the one in the address. Without --redis neither is looked at.
    if (!redisPasswordFile.empty()) {
      options.redis->password = ReadSecretFile(redisPasswordFile);
    } else if (auto fromEnvironment = environment("STARVAULT_REDIS_PASSWORD"); fromEnvironment && !fromEnvironment->empty()) {
      options.redis->password = *fromEnvironment;
    }
  }
  return options;
}

}  // namespace sv::server
