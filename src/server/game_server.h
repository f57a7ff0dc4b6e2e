#pragma once
// The HTTP side of the backend: routes, request limits, timeouts and the request log, on
// cpp-httplib. Routes:
//   GET  /verer/quellmark-ads.php?bundle=ID     remote ad settings ("|"-separated)
//   GET  /verer/country-code.php                country check ("CC|1" or "CC|0")
//   GET  /leaderboard/v1/BOARD/top[?count=N]    best entries (JSON)
//   GET  /leaderboard/v1/BOARD/entry?name=NAME  one name's entry with its position (JSON)
//   GET  /leaderboard/v1/BOARD/count            how many entries the board holds (JSON)
//   POST /leaderboard/v1/BOARD/players          register a player (X-Private-Code): its id and token
//   POST /leaderboard/v1/BOARD/entries          submit {"name", "score"[, "seconds", "text"]}
//                                               with X-Private-Code and Authorization: Bearer TOKEN
//   DELETE /leaderboard/v1/BOARD/entries/NAME   remove an entry (admin token)
//   POST /leaderboard/v1/BOARD/players/ID/ban   hide a player's entries, refuse its submits (admin token)
//   POST /leaderboard/v1/BOARD/players/ID/unban
//   GET  /health                                "ok" while the process runs
//   GET  /ready                                 "ready" when the store answers, else 503 and why
//   GET  /metrics                               counters in the Prometheus text format
//   GET  /, /boards/BOARD[?name=NAME]           the public leaderboard page (board_page_routes.h)
#include <memory>
#include <string>
#include <thread>

#include "server/admin_api.h"
#include "server/board_page_routes.h"
#include "server/leaderboard_api.h"
#include "server/request_log.h"
#include "server/server_config.h"
#include "server/server_metrics.h"

namespace sv::server {

class GatedHttpServer;

inline constexpr const char* kPrivateCodeHeader = "X-Private-Code";

class GameServer {
 public:
  // `adminToken` opens the moderation routes; empty, they answer 404.
  GameServer(const ServerConfig& config, LeaderboardStore& store, LogSink log, std::string adminToken = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds `address`:`port` (0: a free port) and serves on a thread of its own; returns the port,
  // or -1 when the address cannot be bound.
  int Start(const std::string& address, int port);
  // Why the last Start failed ("Address already in use").
  const std::string& startError() const { return startError_; }
  // Stops accepting, lets running requests finish and joins the threads.
  void Stop();

 private:
  void AddRoutes();
  void AddAdminRoutes();
  void ApplyLimits();

  const ServerConfig& config_;
  LeaderboardApi api_;
  AdminApi admin_;
  BoardPageRoutes pageRoutes_;
  LogSink log_;
  ServerMetrics metrics_;
  std::unique_ptr<GatedHttpServer> http_;
  std::string startError_;
  std::thread thread_;
};

}  // namespace sv::server
