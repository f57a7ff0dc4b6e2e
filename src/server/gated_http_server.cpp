#include "server/gated_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sv::server {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes of a request held while it arrives; a longer head goes to a worker as it is, to be refused
// there.
constexpr size_t kHeldBytes = 16 * 1024;
constexpr int kTickMs = 100;
// How long a worker waits for a kept-alive connection's next request before handing it back: long
// enough for a client that sends its next request as soon as it has the answer.
constexpr std::chrono::microseconds kLinger{1000};

// Runs each task at once on the accepting thread; the gate's own workers do the serving.
class InlineQueue : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

enum class Arrival { Partial, Whole, Closed };

// The value of the head field `name` (lower case), or "" when absent.
std::string_view Field(std::string_view head, std::string_view name) {
  for (size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
    const std::string_view line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
    if (line.size() <= name.size() || line[name.size()] != ':') continue;
    if (!std::equal(name.begin(), name.end(), line.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
      continue;
    std::string_view value = line.substr(name.size() + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return value;
  }
  return {};
}

// Whether `bytes` hold a whole request.
Arrival Check(std::string_view bytes) {
  const size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos) return bytes.size() >= kHeldBytes ? Arrival::Whole : Arrival::Partial;
  const std::string_view length = Field(bytes.substr(0, end + 2), "content-length");
  if (length.empty()) return Arrival::Whole;  // no body, or a chunked one for the worker to read
  const size_t bodyBytes = std::strtoull(std::string(length).c_str(), nullptr, 10);
  // A body past what is held here is refused by the worker on its announced length alone.
  const size_t whole = end + 4 + bodyBytes;
  return whole <= bytes.size() || whole > kHeldBytes ? Arrival::Whole : Arrival::Partial;
}

// Takes what has arrived on the socket into `bytes`; Closed when the client has gone.
Arrival Receive(int fd, std::string& bytes) {
  char buffer[4096];
  const size_t room = std::min(sizeof buffer, kHeldBytes - std::min(kHeldBytes, bytes.size()));
  const ssize_t got = room ? recv(fd, buffer, room, MSG_DONTWAIT) : 0;
  if (got == 0 && room) return Arrival::Closed;
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Check(bytes) : Arrival::Closed;
  bytes.append(buffer, static_cast<size_t>(std::max<ssize_t>(got, 0)));
  return Check(bytes);
}

// Receives for at most `linger`; Whole as soon as a whole request is in `bytes`.
Arrival AwaitNext(int fd, std::string& bytes, std::chrono::microseconds linger) {
  const auto end = Clock::now() + linger;
  Arrival arrival = Arrival::Partial;
  while (arrival == Arrival::Partial) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const timespec wait{0, static_cast<long>(left.count()) * 1000};
    if (ppoll(&p, 1, &wait, nullptr) <= 0) break;
    arrival = Receive(fd, bytes);
  }
  return arrival;
}

void Close(int fd) {
  shutdown(fd, SHUT_RDWR);
  close(fd);
}

int Millis(std::chrono::milliseconds ms) { return static_cast<int>(ms.count()); }

// A connection's socket for the request parser; reads and writes wait at most their timeouts.
class GateStream final : public httplib::Stream {
 public:
  GateStream(int fd, std::string held, const GateLimits& limits) : fd_(fd), held_(std::move(held)), limits_(limits) {}
  bool is_readable() const override { return at_ < held_.size() || Wait(POLLIN, limits_.readTimeout); }
  bool is_writable() const override { return Wait(POLLOUT, limits_.writeTimeout); }
  // The bytes the waiting room held come first, then the socket's.
  ssize_t read(char* ptr, size_t size) override {
    if (at_ < held_.size()) {
      const size_t n = std::min(size, held_.size() - at_);
      std::copy_n(held_.data() + at_, n, ptr);
      at_ += n;
      return static_cast<ssize_t>(n);
    }
    return is_readable() ? recv(fd_, ptr, size, 0) : -1;
  }
  ssize_t write(const char* ptr, size_t size) override {
    return is_writable() ? send(fd_, ptr, size, MSG_NOSIGNAL) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return fd_; }

 private:
  bool Wait(short events, std::chrono::milliseconds timeout) const {
    pollfd p{fd_, events, 0};
    return poll(&p, 1, Millis(timeout)) > 0 && (p.revents & events);
  }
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
  std::string held_;
  size_t at_ = 0;
  const GateLimits& limits_;
};

}  // namespace

// Connections waiting for a whole request, each with its deadline, on one polling thread.
class GatedHttpServer::WaitingRoom {
 public:
  WaitingRoom(const GateLimits& limits, std::function<void(Job)> dispatch)
      : limits_(limits), dispatch_(std::move(dispatch)) {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }
  ~WaitingRoom() { Stop(); }

  // A new connection (served 0) or a kept-alive one between requests.
  void Add(Job job) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || arriving_.size() + count_ >= limits_.maxWaiting) {
        Close(job.fd);
        return;
      }
      arriving_.push_back(std::move(job));
    }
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
    bool started;  // some of the request has arrived (in job.held)
  };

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
      const auto allowed = job.served == 0 ? limits_.requestTimeout
                                           : std::chrono::duration_cast<std::chrono::milliseconds>(limits_.keepAlive);
      const bool started = job.served == 0 || !job.held.empty();
      waiting.push_back({std::move(job), started ? now + limits_.requestTimeout : now + allowed, started});
    }
  }

  // Sends on the connections whose request is whole, closes those gone or past their deadline.
  void Sort(std::vector<Waiting>& waiting, const std::vector<pollfd>& polled) {
    const auto now = Clock::now();
    std::vector<Waiting> still;
    for (size_t i = 0; i < waiting.size(); ++i) {
      Waiting& w = waiting[i];
      const bool readable = i + 1 < polled.size() && polled[i + 1].revents != 0;
      const Arrival arrival = readable ? Receive(w.job.fd, w.job.held) : Arrival::Partial;
      if (arrival == Arrival::Whole) {
        dispatch_(std::move(w.job));
      } else if (arrival == Arrival::Closed || now >= w.deadline) {
        Close(w.job.fd);
      } else {
        if (readable && !w.started) {
          w.started = true;
          w.deadline = now + limits_.requestTimeout;
        }
        still.push_back(std::move(w));
      }
    }
    waiting.swap(still);
  }

  void Run() {
    std::vector<Waiting> waiting;
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
      }
      TakeArrivals(waiting);
      std::vector<pollfd> polled{{wake_[0], POLLIN, 0}};
      for (const Waiting& w : waiting) polled.push_back({w.job.fd, POLLIN, 0});
      poll(polled.data(), polled.size(), kTickMs);
      if (polled[0].revents) {
        char drain[64];
        while (read(wake_[0], drain, sizeof drain) > 0) {
        }
      }
      Sort(waiting, polled);
      std::lock_guard lock(mutex_);
      count_ = waiting.size();
    }
    for (const Waiting& w : waiting) Close(w.job.fd);
    std::lock_guard lock(mutex_);
    for (const Job& job : arriving_) Close(job.fd);
    arriving_.clear();
  }

  const GateLimits& limits_;
  std::function<void(Job)> dispatch_;
  int wake_[2] = {-1, -1};
  std::mutex mutex_;
  std::vector<Job> arriving_;  // guarded by mutex_
  size_t count_ = 0;           // guarded by mutex_: connections the polling thread holds
  bool stopping_ = false;      // guarded by mutex_
  std::thread thread_;
};

GatedHttpServer::GatedHttpServer(const GateLimits& limits) : limits_(limits) {
  new_task_queue = [] { return new InlineQueue; };
  waiting_ = std::make_unique<WaitingRoom>(limits_, [this](Job job) { Dispatch(std::move(job)); });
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

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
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
  while (true) {
    GateStream stream(job.fd, std::move(job.held), limits_);
    const bool last = job.served + 1 >= limits_.keepAliveMaxCount;
    bool closed = false;
    const bool answered = process_request(stream, last, closed, nullptr);
    if (!answered || closed || last) {
      Close(job.fd);
      return;
    }
    ++job.served;
    job.held.clear();
    const Arrival next = AwaitNext(job.fd, job.held, kLinger);
    if (next == Arrival::Closed) {
      Close(job.fd);
      return;
    }
    if (next == Arrival::Partial) {
      waiting_->Add(std::move(job));
      return;
    }
  }
}

}  // namespace sv::server
