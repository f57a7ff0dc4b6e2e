#pragma once
// The real starvault-server program started by a test: on a free loopback port (--port 0), with
// its log in a file; the port is read from the line it prints when it listens.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sv::server::testing {

class ServerProcess {
 public:
  // Starts the server with `args` (after --port 0 unless they give a port) and `env` added to the environment; waits up
  // to 20 s for it to listen.
  ServerProcess(std::vector<std::string> args, std::map<std::string, std::string> env, std::filesystem::path logFile);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  bool listening() const { return port_ > 0; }
  // Sends `signal` and lets the server run on.
  void Signal(int signal);
  // Sends `signal` (0: none) and waits for the exit; returns the exit status as waitpid reports it.
  int SignalAndWait(int signal);
  std::string Log() const;

 private:
  pid_t pid_ = -1;
  int port_ = -1;
  std::filesystem::path logFile_;
};

}  // namespace sv::server::testing
