#pragma once
// A redis-server of the test's own on a free loopback port, with nothing saved to disk. Tests
// skip (with the reason) where redis-server is not installed.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace sv::server::testing {

// The redis-server program on PATH, or "" when there is none.
std::string FindRedisServer();
// A loopback TCP port that was free a moment ago.
int FreeLoopbackPort();

class RedisProcess {
 public:
  // Starts redis-server on `port` (0: a free one), asking for `password` when one is given, and
  // waits until it answers.
  explicit RedisProcess(int port = 0, std::string password = "");
  ~RedisProcess();
  RedisProcess(const RedisProcess&) = delete;
  RedisProcess& operator=(const RedisProcess&) = delete;

  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  void Stop();
  // Starts again on the same port (after Stop).
  bool Restart();

 private:
  bool Launch();
  int port_;
  std::string password_;
  pid_t pid_ = -1;
  std::filesystem::path dir_;
};

}  // namespace sv::server::testing
