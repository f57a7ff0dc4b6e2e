// The gate in front of the server's workers: clients that send slowly wait without a worker, a
// request arriving in pieces is served whole, a request that takes too long to arrive is closed.
#include "server/gated_http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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
  static GateLimits Limits() {
    GateLimits limits;
    limits.workers = 2;
    limits.requestTimeout = 300ms;
    limits.keepAlive = 1s;
    return limits;
  }
  explicit GatedServer(const GateLimits& limits = Limits()) : server_(limits) {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    std::string error;
    port_ = server_.Bind("127.0.0.1", 0, error);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~GatedServer() {
    server_.stop();
    thread_.join();
    server_.StopGate();
  }
  int port() const { return port_; }
  const GateCounters& counters() const { return server_.counters(); }

 private:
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
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  bool connected() const { return connected_; }
  void Send(const std::string& bytes) { send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // False once the connection is gone.
  bool SendAll(const std::string& bytes) {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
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
  // Whatever has arrived by now, without waiting.
  const std::string& Peek() {
    char buffer[1024];
    ssize_t got;
    while ((got = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) received_.append(buffer, static_cast<size_t>(got));
    return received_;
  }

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

namespace sv::server::testing {
namespace {

TEST(GatedHttpServer, RequestsPastALimitAreRefusedBeforeTheyArriveWhole) {
  GateLimits limits = GatedServer::Limits();
  limits.arrival = {100, 400, 64};  // request line, head, body
  GatedServer server(limits);
  struct Case {
    const char* name;
    std::string start;  // what the client sends; none of it is a whole request
    const char* status;
  };
  const std::vector<Case> cases = {
      {"a chunked body", "POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\n" + std::string(3000, 'x'),
       "HTTP/1.1 411 "},
      {"a chunked body, the field in capitals", "POST /echo HTTP/1.1\r\nTRANSFER-ENCODING: chunked\r\n\r\n", "HTTP/1.1 411 "},
      {"a body announced past the limit", "POST /echo HTTP/1.1\r\nContent-Length: 65\r\n\r\nab", "HTTP/1.1 413 "},
      {"a length past any number", "POST /echo HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
       "HTTP/1.1 413 "},
      {"two lengths that differ", "POST /echo HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nab",
       "HTTP/1.1 400 "},
      {"a length that is no number", "POST /echo HTTP/1.1\r\nContent-Length: 3x\r\n\r\nab", "HTTP/1.1 400 "},
      {"a request line past its limit, unfinished", "GET /" + std::string(120, 'a'), "HTTP/1.1 414 "},
      {"a head past its limit, unfinished", "GET /hello HTTP/1.1\r\nX-Big: " + std::string(500, 'a'), "HTTP/1.1 431 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raw raw(server.port());
    raw.Send(c.start);
    ASSERT_TRUE(raw.ReadUntil("\r\n\r\n")) << "no answer, so the request was held: " << raw.received();
    EXPECT_EQ(raw.received().rfind(c.status, 0), 0u) << raw.received();
    EXPECT_TRUE(raw.ClosedByServer());
  }
  EXPECT_EQ(server.counters().refusedChunked, 2);
  EXPECT_EQ(server.counters().refusedBody, 2);
  EXPECT_EQ(server.counters().refusedOther, 2);
  EXPECT_EQ(server.counters().refusedHead, 2);
}

// A refused client that goes on sending as fast as it can is cut off, and holds up no one meanwhile.
TEST(GatedHttpServer, ARefusedClientSendingOnIsCutOff) {
  GatedServer server;
  Raw flood(server.port());
  flood.Send("POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  std::atomic<bool> cut{false};
  Clock::duration cutAfter{};
  std::thread sender([&] {
    const std::string chunk = "1000\r\n" + std::string(4096, 'a') + "\r\n";
    const auto start = Clock::now();
    while (Clock::now() < start + 3s && !cut) cut = !flood.SendAll(chunk);
    cutAfter = Clock::now() - start;
  });
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(1, 0);
  for (int i = 0; i < 5; ++i) {
    auto res = client.Get("/hello");
    ASSERT_TRUE(res) << "request " << i << " waited on the refused client";
  }
  sender.join();
  EXPECT_TRUE(cut) << "the refused client could send on for 3 s";
  EXPECT_LT(cutAfter, 500ms) << "cut off only by the drain time (1 s), not by what it sent";
}

TEST(GatedHttpServer, RequestsUpToTheLimitsAreServedAndPipelinedOnesInTurn) {
  GateLimits limits = GatedServer::Limits();
  limits.arrival = {100, 400, 64};
  GatedServer server(limits);
  const std::string body(64, 'b');
  const std::string echo = "POST /echo HTTP/1.1\r\nContent-Length: 64\r\n\r\n" + body;
  Raw raw(server.port());
  raw.Send(echo + "GET /hello HTTP/1.1\r\nX-Pad: " + std::string(300, 'p') + "\r\n\r\n" + echo);
  ASSERT_TRUE(raw.ReadUntil(body + "HTTP/1.1 200 OK")) << raw.received();
  ASSERT_TRUE(raw.ReadUntil("hello")) << raw.received();
  ASSERT_TRUE(raw.ReadUntil("hello" + std::string("HTTP/1.1 200 OK"))) << raw.received();
  ASSERT_TRUE(raw.ReadUntil("\r\n\r\n" + body)) << raw.received();
}

TEST(GatedHttpServer, AtMostTheConnectionLimitIsOpenAtOnce) {
  GateLimits limits = GatedServer::Limits();
  limits.maxConnections = 8;
  limits.requestTimeout = 5s;
  GatedServer server(limits);
  std::vector<std::unique_ptr<Raw>> held;
  for (int i = 0; i < 8; ++i) {
    held.push_back(std::make_unique<Raw>(server.port()));
    held.back()->Send("GET /hello HTTP/1.1\r\n");
  }
  Raw extra(server.port());
  EXPECT_TRUE(extra.ClosedByServer()) << "a ninth connection is closed at once";
  EXPECT_EQ(server.counters().turnedAway, 1);
  EXPECT_EQ(server.counters().open, 8);
  held.clear();
  httplib::Client client("127.0.0.1", server.port());
  for (int i = 0; i < 50 && !client.Get("/hello"); ++i) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(client.Get("/hello")->status, 200) << "room again once the others have gone";
}

// Slow clients of each kind, 32 and 512 of them, each held until its request times out (10 s
// here) or refused at once: the workers stay free and others are answered at once meanwhile.
TEST(GatedHttpServer, SlowClientsOfEveryKindLeaveOthersServedAtOnce) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;  // 512 clients and their 512 server ends
  setrlimit(RLIMIT_NOFILE, &files);
  GateLimits limits = GatedServer::Limits();
  limits.requestTimeout = 10s;
  GatedServer server(limits);
  struct Kind {
    const char* name;
    std::string start;   // sent at once
    char drip;           // then one byte at a time
    const char* answer;  // what the slow client gets while the others are served ("": nothing)
  };
  const std::vector<Kind> kinds = {
      {"head drip", "GET /hello HTTP/1.1\r\nHost: x\r\nX-Slow: ", 'z', ""},
      {"body drip", "POST /echo HTTP/1.1\r\nContent-Length: 1000\r\n\r\n", 'z', ""},
      {"chunk drip", "POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nz\r\n", '1', "HTTP/1.1 411 "},
      {"oversize-head drip", "GET /hello HTTP/1.1\r\nX-Big: " + std::string(8000, 'a'), 'a', "HTTP/1.1 431 "},
  };
  for (const Kind& kind : kinds) {
    for (const size_t count : {size_t{32}, size_t{512}}) {
      SCOPED_TRACE(std::string(kind.name) + " x" + std::to_string(count));
      std::vector<std::unique_ptr<Raw>> slow;
      for (size_t i = 0; i < count; ++i) {
        slow.push_back(std::make_unique<Raw>(server.port()));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->Send(kind.start);
      }
      std::atomic<bool> stop{false};
      std::thread drip([&] {
        while (!stop) {
          for (auto& s : slow) s->Send(std::string(1, kind.drip));
          std::this_thread::sleep_for(50ms);
        }
      });
      httplib::Client client("127.0.0.1", server.port());
      double worstMs = 0;
      for (int i = 0; i < 10; ++i) {
        const auto start = Clock::now();
        auto res = client.Get("/hello");
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ASSERT_TRUE(res) << "request " << i << " was not served";
        EXPECT_EQ(res->body, "hello");
      }
      stop = true;
      drip.join();
      // Generous for a sanitizer build on a busy machine; a held worker would take 10 s.
      EXPECT_LT(worstMs, 1000) << "others waited on the slow clients";
      size_t answered = 0;
      for (auto& s : slow) answered += s->Peek().rfind(kind.answer, 0) == 0 && !s->received().empty();
      EXPECT_EQ(answered, *kind.answer ? count : 0u) << "slow clients answered";
    }
  }
}

}  // namespace
}  // namespace sv::server::testing
