#pragma once
// The HTTP server with a gate in front of its request workers: a connection gets a worker only
// once a whole request (its head and, by Content-Length, its body) has arrived. Until then, and
// between the requests of a kept-alive connection, it waits in one polling thread that holds no
// worker, so clients that send slowly (or never finish a request) cannot take every worker and
// keep the others from being served. The gate holds at most a head's and a body's limit of bytes
// per connection (see request_arrival.h) and refuses, without a worker, a request that would need
// more; a request that has not arrived whole within the request timeout of its first byte, and a
// kept-alive connection idle past its timeout, is closed. At most `maxConnections` are open at
// once; more are closed as they are accepted. So what clients can make the gate hold is bounded by
// maxConnections * HeldLimit bytes (with the defaults: 4096 * 7,200 bytes, about 28 MiB).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/request_arrival.h"

namespace sv::server {

struct GateLimits {
  int workers = 16;
  std::chrono::milliseconds requestTimeout{5000};  // from a request's first byte to its last
  std::chrono::milliseconds writeTimeout{5000};    // for the whole answer
  std::chrono::seconds keepAlive{2};               // idle time between requests
  int keepAliveMaxCount = 1000;                    // requests on one connection
  size_t maxConnections = 4096;                    // open at once; more are closed at once
  ArrivalLimits arrival;
};

// What the gate has done, for the metrics; read at any time from any thread.
struct GateCounters {
  std::atomic<int64_t> open{0};        // connections open now
  std::atomic<int64_t> waiting{0};     // of those, waiting in the gate for a whole request
  std::atomic<int64_t> turnedAway{0};  // closed at accept: too many open
  std::atomic<int64_t> timedOut{0};    // closed: the request did not arrive whole in time
  std::atomic<int64_t> refusedHead{0};    // 414 and 431: request line or head too long
  std::atomic<int64_t> refusedBody{0};    // 413: body announced past the limit
  std::atomic<int64_t> refusedChunked{0};  // 411: a Transfer-Encoding body
  std::atomic<int64_t> refusedOther{0};   // 400: a malformed Content-Length
};

class GatedHttpServer : public httplib::Server {
 public:
  explicit GatedHttpServer(const GateLimits& limits);
  ~GatedHttpServer() override;

  // Binds `address`:`port` (0: any free port) for listen_after_bind, alone: a second server
  // cannot share the port. Returns the port, or -1 with the reason in `error`.
  int Bind(const std::string& address, int port, std::string& error);
  // After listening has stopped: closes the waiting connections, lets the workers finish what they
  // hold and joins them.
  void StopGate();
  const GateCounters& counters() const { return counters_; }

 private:
  class WaitingRoom;
  struct Job {
    int fd;
    int served;        // requests already answered on this connection
    std::string held;  // what has arrived of the connection's next request (or requests)
    size_t length = 0; // once whole: the next request's bytes at the start of `held`
  };

  // Called on the accepting thread for each new connection: it goes to the waiting room.
  bool process_and_close_socket(socket_t sock) override;
  void Dispatch(Job job);
  void Work();
  void Serve(Job job);
  void Close(int fd);

  const GateLimits limits_;
  GateCounters counters_;
  int listenSocket_ = -1;
  std::unique_ptr<WaitingRoom> waiting_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;  // guarded by mutex_
  bool stopping_ = false;  // guarded by mutex_
  std::vector<std::thread> workers_;
};

}  // namespace sv::server
