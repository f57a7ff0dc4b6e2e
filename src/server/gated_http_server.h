#pragma once
// The HTTP server with a gate in front of its request workers: a connection gets a worker only
// once a whole request (its head and, by Content-Length, its body) has arrived. Until then, and
// between the requests of a kept-alive connection, it waits in one polling thread that holds no
// worker, so clients that send slowly (or never finish a request) cannot take every worker and
// keep the others from being served. A request that has not arrived whole within the read timeout,
// and a kept-alive connection idle past its timeout, is closed.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sv::server {

struct GateLimits {
  int workers = 16;
  std::chrono::milliseconds requestTimeout{5000};  // for the whole request to arrive
  std::chrono::milliseconds readTimeout{5000};     // for one read by a worker
  std::chrono::milliseconds writeTimeout{5000};
  std::chrono::seconds keepAlive{2};               // idle time between requests
  int keepAliveMaxCount = 1000;                    // requests on one connection
  size_t maxWaiting = 4096;                        // connections waiting at once; more are closed
};

class GatedHttpServer : public httplib::Server {
 public:
  explicit GatedHttpServer(const GateLimits& limits);
  ~GatedHttpServer() override;

  // After listening has stopped: closes the waiting connections, lets the workers finish what they
  // hold and joins them.
  void StopGate();

 private:
  class WaitingRoom;
  struct Job {
    int fd;
    int served;        // requests already answered on this connection
    std::string held;  // the request as the waiting room received it
  };

  // Called on the accepting thread for each new connection: it goes to the waiting room.
  bool process_and_close_socket(socket_t sock) override;
  void Dispatch(Job job);
  void Work();
  void Serve(Job job);

  const GateLimits limits_;
  std::unique_ptr<WaitingRoom> waiting_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;  // guarded by mutex_
  bool stopping_ = false;  // guarded by mutex_
  std::vector<std::thread> workers_;
};

}  // namespace sv::server
