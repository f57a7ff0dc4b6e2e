// starvault-server: the game's backend. Serves until SIGTERM or SIGINT, then stops accepting,
// lets running requests finish and exits 0.
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/redis_store.h"
#include "server/server_options.h"
#include "server/sqlite_store.h"

namespace {

using namespace sv::server;

std::unique_ptr<LeaderboardStore> OpenStore(const ServerOptions& options) {
  if (!options.redisHost.empty()) return OpenRedisStore(options.redisHost, options.redisPort);
  return OpenSqliteStore(options.dataDir / "leaderboard.sqlite", WriteToStderr);
}

void LogBoards(const ServerConfig& config) {
  for (const auto& board : config.boards) {
    WriteToStderr("board " + board.publicCode + ": " +
                  (board.privateCode.empty() ? std::string("read-only (no private code set)")
                                             : "writes need the private code from the " + board.privateCodeSource));
  }
}

// An IPv6 address goes in brackets: http://[::1]:8787.
std::string HttpUrl(const std::string& host, int port) {
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

int Serve(const ServerOptions& options) {
  const ServerConfig config = LoadServerConfig(options.configFile, options.dataDir);
  auto store = OpenStore(options);
  LogBoards(config);
  GameServer server(config, *store, WriteToStderr);
  const int port = server.Start(options.bind, options.port);
  if (port < 0) {
    WriteToStderr("cannot listen on port " + std::to_string(options.port) + " of " + options.bind + ": " +
                  server.startError() + " (one server per port: is another one running?)");
    return 1;
  }
  std::printf("starvault-server listening on %s (%s)\n", HttpUrl(options.bind, port).c_str(),
              store->Describe().c_str());
  std::fflush(stdout);
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  WriteToStderr(std::string("stopping on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
  server.Stop();
  WriteToStderr("stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocked before any thread starts, so that only sigwait receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::string message;
  int exitCode = 0;
  auto options = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), message, exitCode);
  if (!options) {
    std::fprintf(exitCode == 0 ? stdout : stderr, "%s\n", message.c_str());
    return exitCode;
  }
  try {
    return Serve(*options);
  } catch (const std::exception& e) {
    WriteToStderr(std::string("starvault-server: ") + e.what());
    return 1;
  }
}
