// starvault-server: the game's backend. Serves until SIGTERM or SIGINT, then stops accepting,
// lets running requests finish and exits 0. SIGHUP reopens the log file (after a rotation).
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/log_file.h"
#include "server/redis_store.h"
#include "server/server_options.h"
#include "server/sqlite_store.h"
#include "server/unix_clock.h"

namespace {

using namespace sv::server;

std::unique_ptr<LeaderboardStore> OpenStore(const ServerOptions& options, const LogSink& log) {
  if (options.redis) return OpenRedisStore(*options.redis);
  return OpenSqliteStore(options.dataDir / "leaderboard.sqlite", log);
}

void LogBoards(const ServerConfig& config, const LogSink& log) {
  for (const auto& board : config.boards) {
    log("board " + board.publicCode + ": " +
        (board.privateCode.empty() ? std::string("read-only (no private code set)")
                                   : "writes need the private code from the " + board.privateCodeSource));
  }
}

// An IPv6 address goes in brackets: http://[::1]:8787.
std::string HttpUrl(const std::string& host, int port) {
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// main blocks this set and AwaitStop waits on the same one. A signal added here needs a branch in
// AwaitStop, which otherwise takes it as a request to stop.
sigset_t HandledSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, s);
  return signals;
}

// Waits for SIGTERM or SIGINT; a SIGHUP meanwhile reopens the log file.
int AwaitStop(LogFile* logFile, const LogSink& log) {
  const sigset_t signals = HandledSignals();
  while (true) {
    int signal = 0;
    // sigwait takes the signal in ordinary thread context, not in a handler, so the code below may
    // lock, allocate and write to the log.
    sigwait(&signals, &signal);
    if (signal != SIGHUP) return signal;
    if (!logFile) {
      log("SIGHUP: the log goes to stderr, there is no file to reopen");
    } else if (logFile->Reopen()) {
      log("log reopened on SIGHUP");
    } else {
      log("SIGHUP: the log file cannot be opened again; writing on to the old one");
    }
  }
}

// The order of the locals matters: they are destroyed in reverse, so the server goes first, then
// the store it refers to, and the log file last, because the sink holds only a raw pointer to it.
int Serve(const ServerOptions& options) {
  std::unique_ptr<LogFile> logFile;
  if (!options.logFile.empty()) logFile = std::make_unique<LogFile>(options.logFile);
  const LogSink log = logFile ? LogSink([file = logFile.get()](const std::string& line) { file->Write(line); })
                              : LogSink(WriteToStderr);
  const ServerConfig config = LoadServerConfig(options.configFile, options.dataDir);
  auto store = OpenStore(options, log);
  LogBoards(config, log);
  GameServer server(config, *store, log, options.adminToken);
  const int port = server.Start(options.bind, options.port);
  // A negative port means that Start failed; otherwise the returned port, not the requested one,
  // goes into the line printed below.
  if (port < 0) {
    log("cannot listen on port " + std::to_string(options.port) + " of " + options.bind + ": " +
        server.startError() + " (one server per port: is another one running?)");
    return 1;
  }
  std::printf("starvault-server listening on %s (%s)\n", HttpUrl(options.bind, port).c_str(),
              store->Describe().c_str());
  // Output to a pipe or file is buffered, so without the flush a process waiting for this line
  // might not see it while AwaitStop blocks.
  std::fflush(stdout);
  const int signal = AwaitStop(logFile.get(), log);
  log(std::string("stopping on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
  server.Stop();
  log("stopped");
  return 0;
}

// `admin …`: the moderation on the store itself, with no server running on it.
int Administer(const ServerOptions& options) {
  // The store's messages go to stderr even when a log file is configured, which keeps them out of
  // the command's output on stdout.
  auto store = OpenStore(options, WriteToStderr);
  return RunAdminCommand(*options.admin, *store, UnixSecondsNow(), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Blocked before any thread starts, so that only sigwait receives them.
  const sigset_t signals = HandledSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // Writing to a connection the client has closed then fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  try {
    std::string message;
    int exitCode = 0;
    auto options = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), message, exitCode);
    // Without options the run ends here: with exit code 0 the message is regular output for
    // stdout, with another code it is an error for stderr.
    if (!options) {
      std::fprintf(exitCode == 0 ? stdout : stderr, "%s\n", message.c_str());
      return exitCode;
    }
    return options->admin ? Administer(*options) : Serve(*options);
  } catch (const std::exception& e) {
    // Start-up failures such as LogFile's exception end here. Serve's log file is already
    // destroyed by then, so the message goes to stderr.
    WriteToStderr(std::string("starvault-server: ") + e.what());
    return 1;
  }
}
