#include "server/gated_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace sv::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTickMs = 100;
// cpp-httplib listens with a backlog of 5: more clients connecting at once have their SYN dropped
// and retried a second later. The queue is widened after the bind.
constexpr int kListenBacklog = 1024;
// How long a worker waits for a kept-alive connection's next request before handing it back: long
// enough for a client that sends its next request as soon as it has the answer.
constexpr std::chrono::microseconds kLinger{1000};
// How long, and how much of, a refused connection is read (and dropped) after its answer, so that
// closing it with unread bytes does not reset the answer away before the client has it. A client
// that sends on past that is closed anyway.
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr size_t kDrainBytes = 64 * 1024;

// Runs each task at once on the accepting thread; the gate's own workers do the serving.
class InlineQueue : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

enum class Got { Some, Nothing, Gone };

// Takes what has arrived on the socket into `held`, which never grows past `limit` bytes.
Got Receive(int fd, std::string& held, size_t limit) {
  if (held.capacity() < limit) held.reserve(limit);
  char buffer[4096];
  const size_t room = std::min(sizeof buffer, limit - std::min(limit, held.size()));
  if (room == 0) return Got::Nothing;
  const ssize_t got = recv(fd, buffer, room, MSG_DONTWAIT);
  if (got == 0) return Got::Gone;
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Got::Nothing : Got::Gone;
  held.append(buffer, static_cast<size_t>(got));
  return Got::Some;
}

// Reads and drops what has arrived, counting it in `drained`; false once the client has closed its
// side or sent past the drain limit.
bool Drain(int fd, size_t& drained) {
  char buffer[4096];
  while (drained <= kDrainBytes) {
    const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got <= 0) return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    drained += static_cast<size_t>(got);
  }
  return false;
}

int MillisUntil(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::max<int64_t>(0, left));
}

// One request, whole in memory, for the request parser; the answer is written by `answerBy`.
class GateStream final : public httplib::Stream {
 public:
  GateStream(int fd, std::string_view request, Clock::time_point answerBy)
      : fd_(fd), request_(request), answerBy_(answerBy) {}
  bool is_readable() const override { return at_ < request_.size(); }
  bool is_writable() const override {
    pollfd p{fd_, POLLOUT, 0};
    return poll(&p, 1, MillisUntil(answerBy_)) > 0 && (p.revents & POLLOUT);
  }
  // Only the request's own bytes: the parser never waits on the socket.
  ssize_t read(char* ptr, size_t size) override {
    const size_t n = std::min(size, request_.size() - at_);
    std::copy_n(request_.data() + at_, n, ptr);
    at_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    return is_writable() ? send(fd_, ptr, size, MSG_NOSIGNAL) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return fd_; }

 private:
  template <class Query>
  void Address(Query query, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (query(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
      inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
      port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
      inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
      port = ntohs(v6.sin6_port);
    }
    ip = text;
  }

  int fd_;
  std::string_view request_;
  size_t at_ = 0;
  Clock::time_point answerBy_;
};

}  // namespace

// Connections waiting for a whole request, each with its deadline, on one polling thread.
class GatedHttpServer::WaitingRoom {
 public:
  explicit WaitingRoom(GatedHttpServer& server) : server_(server) {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }
  ~WaitingRoom() { Stop(); }

  // A new connection (served 0) or a kept-alive one between requests.
  void Add(Job job) {
    const int fd = job.fd;
    bool taken = false;
    {
      std::lock_guard lock(mutex_);
      if (!stopping_) {
        arriving_.push_back(std::move(job));
        taken = true;
      }
    }
    if (!taken) return server_.Close(fd);
    Wake();
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    Wake();
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
  }

 private:
  struct Waiting {
    Job job;
    Clock::time_point deadline;
    bool started;   // some of the request has arrived (in job.held)
    bool judge;     // held bytes to judge before anything more arrives
    bool draining;  // refused: read and dropped until the client closes or the drain time ends
    size_t drained = 0;
  };

  const GateLimits& limits() const { return server_.limits_; }

  void Wake() {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = write(wake_[1], &byte, 1);
  }

  void TakeArrivals(std::vector<Waiting>& waiting) {
    std::vector<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      jobs.swap(arriving_);
    }
    const auto now = Clock::now();
    for (Job& job : jobs) {
      // A new connection has the request timeout from its start; a kept-alive one may idle first.
      const bool started = job.served == 0 || !job.held.empty();
      const auto allowed = started ? limits().requestTimeout
                                   : std::chrono::duration_cast<std::chrono::milliseconds>(limits().keepAlive);
      const bool judge = !job.held.empty();
      waiting.push_back({std::move(job), now + allowed, started, judge, false});
    }
  }

  // Answers a refused request at once and keeps the connection only to drain it.
  void Refuse(Waiting& w, const Arrival& refused) {
    GateCounters& c = server_.counters_;
    (refused.status == 413 ? c.refusedBody : refused.status == 411 ? c.refusedChunked
     : refused.status == 400 ? c.refusedOther : c.refusedHead)++;
    const std::string answer = RefusalAnswer(refused);
    [[maybe_unused]] const ssize_t sent = send(w.job.fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(w.job.fd, SHUT_WR);
    w.job.held = std::string();
    w.draining = true;
    --c.waiting;  // no longer waiting for a request
    w.deadline = Clock::now() + kDrainTime;
  }

  // Whether the connection stays in the room.
  bool Sort(Waiting& w, bool readable, Clock::time_point now) {
    if (w.draining) {
      if ((readable && !Drain(w.job.fd, w.drained)) || now >= w.deadline) return server_.Close(w.job.fd), false;
      return true;
    }
    if (readable || w.judge) {
      w.judge = false;
      if (Receive(w.job.fd, w.job.held, HeldLimit(limits().arrival)) == Got::Gone) {
        return server_.Close(w.job.fd), false;
      }
      const Arrival arrival = JudgeArrival(w.job.held, limits().arrival);
      if (arrival.kind == Arrival::Kind::Whole) {
        w.job.length = arrival.length;
        // Out of the gauge before it is answered: the answer may be the metrics that report it.
        --server_.counters_.waiting;
        server_.Dispatch(std::move(w.job));
        return false;
      }
      if (arrival.kind == Arrival::Kind::Refused) {
        Refuse(w, arrival);
        return true;
      }
      if (!w.started && !w.job.held.empty()) {
        w.started = true;
        w.deadline = now + limits().requestTimeout;
      }
    }
    if (now < w.deadline) return true;
    if (!w.job.held.empty()) ++server_.counters_.timedOut;
    server_.Close(w.job.fd);
    return false;
  }

  // The gauge of connections still waiting for their request (refused ones draining are not).
  void PublishWaiting(const std::vector<Waiting>& waiting) {
    server_.counters_.waiting =
        std::count_if(waiting.begin(), waiting.end(), [](const Waiting& w) { return !w.draining; });
  }

  void Run() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
      }
      TakeArrivals(waiting);
      PublishWaiting(waiting);
      polled.assign(1, {wake_[0], POLLIN, 0});
      for (const Waiting& w : waiting) polled.push_back({w.job.fd, POLLIN, 0});
      const bool judging = std::any_of(waiting.begin(), waiting.end(), [](const Waiting& w) { return w.judge; });
      poll(polled.data(), polled.size(), judging ? 0 : kTickMs);
      if (polled[0].revents) {
        char drain[64];
        while (read(wake_[0], drain, sizeof drain) > 0) {
        }
      }
      const auto now = Clock::now();
      size_t kept = 0;
      for (size_t i = 0; i < waiting.size(); ++i) {
        if (!Sort(waiting[i], polled[i + 1].revents != 0, now)) continue;
        if (kept != i) waiting[kept] = std::move(waiting[i]);
        ++kept;
      }
      waiting.resize(kept);
      PublishWaiting(waiting);
    }
    for (const Waiting& w : waiting) server_.Close(w.job.fd);
    std::lock_guard lock(mutex_);
    for (const Job& job : arriving_) server_.Close(job.fd);
    arriving_.clear();
    server_.counters_.waiting = 0;
  }

  GatedHttpServer& server_;
  int wake_[2] = {-1, -1};
  std::mutex mutex_;
  std::vector<Job> arriving_;  // guarded by mutex_
  bool stopping_ = false;      // guarded by mutex_
  std::thread thread_;
};

GatedHttpServer::GatedHttpServer(const GateLimits& limits) : limits_(limits) {
  new_task_queue = [] { return new InlineQueue; };
  set_socket_options([this](socket_t sock) {
    // SO_REUSEADDR alone: a restart may bind while old connections linger, but a second server
    // cannot share the port (SO_REUSEPORT, cpp-httplib's default, would let it).
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = sock;
  });
  waiting_ = std::make_unique<WaitingRoom>(*this);
  for (int i = 0; i < std::max(1, limits_.workers); ++i) workers_.emplace_back([this] { Work(); });
}

GatedHttpServer::~GatedHttpServer() { StopGate(); }

void GatedHttpServer::StopGate() {
  waiting_->Stop();
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

int GatedHttpServer::Bind(const std::string& address, int port, std::string& error) {
  errno = 0;
  const int bound = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
  if (bound <= 0) {
    error = errno ? std::strerror(errno) : "cannot bind";
    return -1;
  }
  if (listenSocket_ >= 0) ::listen(listenSocket_, kListenBacklog);
  return bound;
}

void GatedHttpServer::Close(int fd) {
  shutdown(fd, SHUT_RDWR);
  close(fd);
  --counters_.open;
}

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
  if (counters_.open >= static_cast<int64_t>(limits_.maxConnections)) {
    ++counters_.turnedAway;
    close(sock);
    return true;
  }
  ++counters_.open;
  const int on = 1;  // answers go out at once, without waiting to fill a segment
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  waiting_->Add({sock, 0, {}});
  return true;
}

void GatedHttpServer::Dispatch(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

// Serves the queued requests; once stopping, those still queued are served before the worker ends.
void GatedHttpServer::Work() {
  while (true) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Serve(std::move(job));
  }
}

// Serves the connection's request, then the next ones for as long as each arrives whole within
// the linger; a connection whose next request is not there by then goes back to wait.
void GatedHttpServer::Serve(Job job) {
  const size_t limit = HeldLimit(limits_.arrival);
  while (true) {
    GateStream stream(job.fd, std::string_view(job.held).substr(0, job.length), Clock::now() + limits_.writeTimeout);
    const bool last = job.served + 1 >= limits_.keepAliveMaxCount;
    bool closed = false;
    const bool answered = process_request(stream, last, closed, nullptr);
    if (!answered || closed || last) return Close(job.fd);
    ++job.served;
    job.held.erase(0, job.length);
    job.length = 0;
    // The next request, if it follows at once; anything else is for the waiting room to judge.
    const auto end = Clock::now() + kLinger;
    Arrival next = JudgeArrival(job.held, limits_.arrival);
    while (next.kind == Arrival::Kind::Partial && Clock::now() < end) {
      pollfd p{job.fd, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
      const timespec wait{0, static_cast<long>(std::max<int64_t>(0, left.count())) * 1000};
      if (ppoll(&p, 1, &wait, nullptr) <= 0) break;
      if (Receive(job.fd, job.held, limit) == Got::Gone) return Close(job.fd);
      next = JudgeArrival(job.held, limits_.arrival);
    }
    if (next.kind != Arrival::Kind::Whole) return waiting_->Add(std::move(job));
    job.length = next.length;
  }
}

}  // namespace sv::server
