#pragma once
// A GameServer on a free loopback port over a test's store, logging into a list.
#include <mutex>
#include <string>
#include <vector>

#include "server/game_server.h"

namespace sv::server::testing {

class RunningServer {
 public:
  RunningServer(const ServerConfig& config, LeaderboardStore& store, std::string adminToken = {})
      : config_(config),
        server_(
            config_, store,
            [this](const std::string& line) {
              std::lock_guard lock(mutex_);
              lines_.push_back(line);
            },
            std::move(adminToken)) {
    port_ = server_.Start("127.0.0.1", 0);
  }
  int port() const { return port_; }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  ServerConfig config_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  GameServer server_;
  int port_ = -1;
};

}  // namespace sv::server::testing
