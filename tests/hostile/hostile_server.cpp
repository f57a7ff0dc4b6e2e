/*
 * Runs a small loopback HTTP server on one background thread that treats every client with the
 * same chosen fault. The constructor opens the listener and the wake pipe before starting the
 * thread, and from then on the poll loop alone owns the connections. The loop gathers a request
 * head, prepares the answer once as bytes inside the connection, then sends it piecemeal as the
 * socket accepts it. Progress reaches the test through two atomic counters.
 */
#include "hostile_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace sv::test {

namespace {

using Clock = std::chrono::steady_clock;
// Tested before a read is appended, so a head may overshoot by almost one 4096-byte buffer; later
// input is read and dropped, and no answer follows.
constexpr size_t kMaxHeadBytes = 64 * 1024;
// Upper bound on a poll wait. Dripping connections don't ask for POLLOUT, so this tick is what
// brings their next byte round.
constexpr int kTickMs = 20;

// Each field in `fields` must end with its own "\r\n", because the Connection line follows
// directly.
std::string Head(const std::string& statusLine, const std::string& fields) {
  return "HTTP/1.1 " + statusLine + "\r\n" + fields + "Connection: close\r\n\r\n";
}

std::string Garbage() {
  // A fixed seed yields the same noise on every run, so a failure can be repeated.
  std::mt19937 random(19);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

}  // namespace

const char* NameOf(Hostility hostility) {
  switch (hostility) {
    case Hostility::Silent: return "never answers";
    case Hostility::Drip: return "one byte a second";
    case Hostility::Flood: return "100 MB";
    case Hostility::Garbage: return "binary garbage";
    case Hostility::ServerError: return "500";
    case Hostility::RedirectLoop: return "redirect loop";
    case Hostility::CloseMidAnswer: return "closes mid-answer";
    case Hostility::Plain: return "plain answer";
  }
  return "?";
}

struct HostileServer::Connection {
  int fd = -1;
  std::string in;           // what the client sent, up to the end of its request head
  bool answering = false;   // the head was read; the answer below is going out
  std::string out;          // answer bytes still to send
  size_t floodLeft = 0;     // flood bytes still to send after `out`
  bool drip = false;
  Clock::time_point nextDrip{};
  bool done = false;        // close once `out` is sent
};

HostileServer::HostileServer(Hostility hostility, std::string usable)
    : hostility_(hostility), usable_(std::move(usable)) {
  // The port stays 0 in the address, so the kernel picks a free one at bind and getsockname reads
  // it back for the URL.
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 64);
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
  thread_ = std::thread([this] { Serve(); });
}

HostileServer::~HostileServer() {
  const char stop = 's';
  if (write(wake_[1], &stop, 1) != 1) {
  }  // the loop also ends when the pipe is gone
  // Join before closing: the loop still polls and accepts on these descriptors until it ends.
  thread_.join();
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
}

std::string HostileServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HostileServer::Answer(Connection& c) {
  c.answering = true;
  const std::string length = "Content-Length: " + std::to_string(usable_.size()) + "\r\n";
  switch (hostility_) {
    case Hostility::Silent: break;
    // The first byte is due at once, the rest a second apart.
    case Hostility::Drip:
      c.out = Head("200 OK", length) + usable_;
      c.drip = true;
      c.nextDrip = Clock::now();
      c.done = true;
      break;
    case Hostility::Flood:
      // With no Content-Length, the client learns where the body ends only when the connection
      // closes.
      c.out = Head("200 OK", "Content-Type: text/plain\r\n");
      c.floodLeft = kFloodBytes;
      c.done = true;
      break;
    case Hostility::Garbage:
      c.out = Garbage();
      c.done = true;
      break;
    case Hostility::ServerError:
      c.out = Head("500 Internal Server Error", length) + usable_;
      c.done = true;
      break;
    case Hostility::RedirectLoop: {
      // The target lies between the first two spaces: "GET /a HTTP/1.1" has them at 3 and 6, so
      // two characters, "/a", are sent back.
      const size_t end = c.in.find(' ', c.in.find(' ') + 1);
      const std::string target = c.in.substr(c.in.find(' ') + 1, end - c.in.find(' ') - 1);
      c.out = Head("302 Found", "Location: " + target + "\r\nContent-Length: 0\r\n");
      c.done = true;
      break;
    }
    case Hostility::Plain:
      c.out = Head("200 OK", length) + usable_;
      c.done = true;
      break;
    case Hostility::CloseMidAnswer:
      // At most 49 bytes follow, always short of the announced 100; a 12-byte body sends 6.
      c.out = Head("200 OK", "Content-Length: 100\r\n") + usable_.substr(0, std::min<size_t>(usable_.size(), 99) / 2);
      c.done = true;
      break;
  }
}

// Sends what is due; false when the connection is finished or broken.
bool HostileServer::SendSome(Connection& c) {
  static const std::string floodChunk = [] {
    std::string chunk;
    while (chunk.size() < 64 * 1024) chunk += "ad|1|2|3|";
    return chunk;
  }();
  while (true) {
    if (c.drip) {
      // An empty `out` ends the connection; a byte not yet due keeps it open.
      if (c.out.empty() || Clock::now() < c.nextDrip) return !c.out.empty();
      c.nextDrip += std::chrono::seconds(1);
    }
    const std::string& source = !c.out.empty() ? c.out : floodChunk;
    // A silent connection stops here with `done` unset, so it stays open until the client leaves
    // or the server stops.
    if (c.out.empty() && c.floodLeft == 0) return !c.done;
    size_t want = c.drip ? 1 : source.size();
    if (c.out.empty()) want = std::min(want, c.floodLeft);
    // Without MSG_NOSIGNAL, a client that hung up would raise SIGPIPE and end the whole test
    // process.
    const ssize_t sent = send(c.fd, source.data(), want, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    bytesSent_ += static_cast<size_t>(sent);
    if (!c.out.empty()) {
      c.out.erase(0, static_cast<size_t>(sent));
    } else {
      c.floodLeft -= static_cast<size_t>(sent);
    }
    if (c.drip) return !c.out.empty();
  }
}

void HostileServer::Serve() {
  std::vector<std::unique_ptr<Connection>> connections;
  while (true) {
    std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (auto& c : connections) {
      // A dripping socket is nearly always writable, so asking for POLLOUT would make poll return
      // at once and spin the thread.
      const bool writing = c->answering && !c->drip && (!c->out.empty() || c->floodLeft > 0);
      fds.push_back({c->fd, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0});
    }
    poll(fds.data(), fds.size(), kTickMs);
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        connections.push_back(std::make_unique<Connection>());
        connections.back()->fd = fd;
      }
    }
    for (size_t i = 0; i < connections.size(); ++i) {
      Connection& c = *connections[i];
      // Connection i was polled at index i + 2, after the pipe and the listener. Those accepted in
      // this round have no entry yet and get no events.
      const short events = i + 2 < fds.size() && fds[i + 2].fd == c.fd ? fds[i + 2].revents : 0;
      bool open = true;
      if (events & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        const ssize_t got = recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN)) open = false;
        if (got > 0 && !c.answering && c.in.size() < kMaxHeadBytes) {
          c.in.append(buffer, static_cast<size_t>(got));
          if (c.in.find("\r\n\r\n") != std::string::npos) {
            ++requests_;
            Answer(c);
          }
        }
      }
      if (open && c.answering) open = SendSome(c);
      if (!open) {
        close(c.fd);
        c.fd = -1;
      }
    }
    // Erased only after the pass, so indices keep matching `fds` while it runs.
    std::erase_if(connections, [](const auto& c) { return c->fd < 0; });
  }
  for (auto& c : connections) close(c->fd);
}

}  // namespace sv::test
