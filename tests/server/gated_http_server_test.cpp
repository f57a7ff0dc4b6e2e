// The gate in front of the server's workers: clients that send slowly wait without a worker, a
// request arriving in pieces is served whole, a request that takes too long to arrive is closed.
#include "server/gated_http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace sv::server::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Two workers and a 300 ms request timeout, serving "/hello" and echoing POST bodies at "/echo".
class GatedServer {
 public:
  GatedServer() : server_(Limits()) {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~GatedServer() {
    server_.stop();
    thread_.join();
    server_.StopGate();
  }
  int port() const { return port_; }

 private:
  static GateLimits Limits() {
    GateLimits limits;
    limits.workers = 2;
    limits.requestTimeout = 300ms;
    limits.keepAlive = 1s;
    return limits;
  }
  GatedHttpServer server_;
  int port_ = 0;
  std::thread thread_;
};

// A raw connection to the server, for requests sent in pieces or never finished.
class Raw {
 public:
  explicit Raw(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Raw() { close(fd_); }
  bool connected() const { return connected_; }
  void Send(const std::string& bytes) { send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Reads until `part` has arrived (true) or the connection closed (false).
  bool ReadUntil(const std::string& part) {
    char buffer[1024];
    while (received_.find(part) == std::string::npos) {
      const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      received_.append(buffer, static_cast<size_t>(got));
    }
    return true;
  }
  // True once the server closes the connection (nothing more is read).
  bool ClosedByServer() {
    char buffer[1024];
    ssize_t got;
    while ((got = recv(fd_, buffer, sizeof buffer, 0)) > 0) received_.append(buffer, static_cast<size_t>(got));
    return got == 0;
  }
  const std::string& received() const { return received_; }

 private:
  int fd_;
  bool connected_ = false;
  std::string received_;
};

TEST(GatedHttpServer, ASlowClientFloodLeavesTheWorkersToTheOthers) {
  GatedServer server;
  std::vector<std::unique_ptr<Raw>> slow;
  for (int i = 0; i < 20; ++i) {
    slow.push_back(std::make_unique<Raw>(server.port()));
    ASSERT_TRUE(slow.back()->connected());
    slow.back()->Send(i % 2 ? "GET /hello HTTP/1.1\r\nHost: x\r\n" : "POST /echo HTTP/1.1\r\nContent-Length: 9\r\n\r\nab");
  }
  // Had the slow clients taken both workers, these would wait for their timeouts, past this one.
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(1, 0);
  client.set_keep_alive(true);
  for (int i = 0; i < 10; ++i) {
    auto res = client.Get("/hello");
    ASSERT_TRUE(res) << "request " << i << " was not served";
    EXPECT_EQ(res->body, "hello");
  }
}

TEST(GatedHttpServer, ARequestArrivingInPiecesIsServedWhole) {
  GatedServer server;
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"head in two pieces", {"GET /hello HTTP/1.1\r\nHo", "st: x\r\n\r\n"}, "hello"},
      {"body after the head", {"POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nab", "cde"}, "abcde"},
      {"head and body byte by byte", {"POST /echo HTTP/1.1\r\ncontent-length: 2\r\n\r\n", "o", "k"}, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raw raw(server.port());
    for (const std::string& piece : c.pieces) {
      raw.Send(piece);
      std::this_thread::sleep_for(30ms);
    }
    ASSERT_TRUE(raw.ReadUntil("\r\n\r\n" + c.answer)) << raw.received();
    EXPECT_EQ(raw.received().rfind("HTTP/1.1 200", 0), 0u) << raw.received();
  }
}

TEST(GatedHttpServer, AKeptAliveConnectionIsServedAgainAfterAPause) {
  GatedServer server;
  Raw raw(server.port());
  raw.Send("GET /hello HTTP/1.1\r\nHost: x\r\n\r\n");
  ASSERT_TRUE(raw.ReadUntil("hello"));
  std::this_thread::sleep_for(100ms);  // long past the worker's linger: the connection waits again
  raw.Send("POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 6\r\n\r\nsecond");
  ASSERT_TRUE(raw.ReadUntil("second")) << raw.received();
}

TEST(GatedHttpServer, ARequestNotWholeWithinTheTimeoutIsClosedEvenIfItDrips) {
  GatedServer server;
  Raw raw(server.port());
  const auto started = Clock::now();
  std::thread drip([&raw] {
    for (int i = 0; i < 15; ++i) {  // a byte every 100 ms, each well within a read timeout
      raw.Send("x");
      std::this_thread::sleep_for(100ms);
    }
  });
  raw.Send("GET /hello HTTP/1.1\r\nX-Slow: ");
  EXPECT_TRUE(raw.ClosedByServer());
  const auto waited = Clock::now() - started;
  drip.join();
  EXPECT_EQ(raw.received(), "") << "nothing is answered to an unfinished request";
  EXPECT_LT(waited, 1200ms) << "held past the request timeout while the bytes kept coming";
}

}  // namespace
}  // namespace sv::server::testing
